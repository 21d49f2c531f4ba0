// What a host reads of the settings, and what the plug-in tells it, when an instance starts with
// settings of the user's default preset, when a host restores a session, and when the editor opens.
// Through hosts of the tests' own, which see no more than a host sees.

#include "support/Environment.h"
#include "support/Product.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/plugin/BareWindow.h"
#include "tests/plugin/BuiltFormats.h"
#include "tests/plugin/RawVst2Host.h"
#include "tests/plugin/RawVst3Host.h"
#include "tools/host/HostError.h"
#include "tools/host/PluginWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
/** A setting as a host sees it, at each of two values: the default preset's, and the restored
    session's; and its default. */
struct Setting
{
    const char* name;
    const char* identifier;
    double started, restored;
    double startedNormalised, restoredNormalised, defaultNormalised;
};

// None of them starts at its default, but for OpenGL, which the host's display may lack. The scales
// give no whole number of pixels, so an editor that wrote back its width would change them.
constexpr std::array settings {
    Setting { "Active", "active", 0.0, 1.0, 0.0, 1.0, 1.0 },
    Setting { "Use OpenGL", "useOGL", 0.0, 0.0, 0.0, 0.0, 0.0 },
    Setting { "Show Meters", "showmeters", 0.0, 1.0, 0.0, 1.0, 1.0 },
    Setting { "Animation Brightness", "meterbrightness", 40.0, 70.0, 0.4, 0.7, 1.0 },
    Setting { "Color Scheme", "colorscheme", 2.0, 0.0, 1.0, 0.0, 0.5 },
    Setting { "UI Scale", "uiscale", 1.3371, 1.2773, 0.8371 / 3.5, 0.7773 / 3.5, 0.5 / 3.5 },
};

juce::String makeState (bool restored)
{
    juce::String values;

    for (const auto& each : settings)
        values << ", \"" << each.identifier << "\": " << (restored ? each.restored : each.started);

    return R"({"plugin_id": "pl7x", "plugin_version": "1.2.2")" + values + "}";
}

/** A user's default preset that sets every setting, as a new instance starts with it. */
class SettingsInHosts : public testing::Test
{
protected:
    void SetUp() override
    {
#if ! JUCE_LINUX
        GTEST_SKIP() << "The test programs share the user's Documents folder here, and a default "
                        "preset there would reach the instances of the others";
#endif
        ASSERT_TRUE (defaultPreset.getParentDirectory().createDirectory());
        ASSERT_TRUE (defaultPreset.replaceWithText (
            R"({"preset_version": "1.0.0", "processor_state": )" + makeState (false) + "}"));
        wroteDefaultPreset = true;
    }

    void TearDown() override
    {
        if (wroteDefaultPreset)
            defaultPreset.deleteFile();
    }

    /** A session's chunk with the restored values, the rest as the plug-in saved it. */
    static juce::MemoryBlock makeSession (const juce::MemoryBlock& saved)
    {
        auto chunk = juce::JSON::parse (saved.toString());
        const auto restored = juce::JSON::parse (makeState (true));

        for (const auto& member : restored.getDynamicObject()->getProperties())
            chunk["processor_state"].getDynamicObject()->setProperty (member.name, member.value);

        const auto text = juce::JSON::toString (chunk);
        return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
    }

    template <typename Host>
    static void expectValues (const Host& host, bool restored, const char* when)
    {
        for (const auto& each : settings)
            EXPECT_NEAR (host.readParameter (each.name),
                         restored ? each.restoredNormalised : each.startedNormalised, 1.0e-6)
                << each.name << " " << when;
    }

    /** Lets the editor run, as a host's idle calls or its run loop do, until the condition holds.
        False when it has not come true after so long that the test must be stuck. */
    template <typename Condition>
    static bool runUntil (const std::function<void()>& run, Condition condition)
    {
        const auto stuckAfter = std::chrono::steady_clock::now() + std::chrono::seconds (90);

        while (! condition())
        {
            if (std::chrono::steady_clock::now() > stuckAfter)
                return false;

            run();
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }

        return true;
    }

    const juce::File defaultPreset = Environment::ofThisMachine()
                                         .getPresetRoot (product::name)
                                         .getChildFile (".default/default.vtn");
    bool wroteDefaultPreset = false;
};

TEST_F (SettingsInHosts, Vst2TellsTheValuesInForceAndNoChangeAtARestoreOrTheEditorsOpening)
{
    RawVst2Host host;
    expectValues (host, false, "at the start");

    const auto saved = host.getChunk();
    host.setChunk (makeSession (saved));
    expectValues (host, true, "after a restore");
    EXPECT_THAT (host.takeHostCalls(), testing::IsEmpty()) << "at the restore";

#if JUCE_LINUX
    const BareWindow window ({ 0, 0, 1800, 1200 }, "Host");
    host.openEditor (window.getId());
    expectValues (host, true, "after the editor opened");
    EXPECT_THAT (host.takeHostCalls(), testing::IsEmpty()) << "at the editor's opening";

    // The editor takes the size of a restored scale when it next hears of the restore: 900
    // pixels wide at a scale of 1.
    host.setChunk (saved);
    ASSERT_TRUE (runUntil ([&] { host.dispatch (effEditIdle); },
                           [&] { return host.getEditorBounds().getWidth() == 1203; }));
    expectValues (host, false, "after a restore with the editor open");
    EXPECT_THAT (host.takeHostCalls(), testing::IsEmpty()) << "at a restore with the editor open";

    // As a host does, before its window goes.
    host.closeEditor();
#endif
}

TEST_F (SettingsInHosts, Vst3TellsTheValuesInForceAndNoChangeAtARestoreOrTheEditorsOpening)
{
    for (const auto tellController : { true, false })
    {
        SCOPED_TRACE (tellController ? "A host that tells the controller of a restore"
                                     : "A host that does not tell the controller");
        RawVst3Host host;
        host.openController();
        expectValues (host, false, "at the start");

        const auto saved = host.getState();
        host.setState (makeSession (saved), tellController);
        expectValues (host, true, "after a restore");
        EXPECT_THAT (host.takeHostCalls(), testing::IsEmpty()) << "at the restore";

#if JUCE_LINUX
        const BareWindow window ({ 0, 0, 1800, 1200 }, "Host");
        host.openEditor (window.getId());
        expectValues (host, true, "after the editor opened");
        EXPECT_THAT (host.takeHostCalls(), testing::IsEmpty()) << "at the editor's opening";

        const auto resizes = host.getResizeRequests();
        host.setState (saved, tellController);
        ASSERT_TRUE (runUntil ([&] { host.runLoopOnce(); },
                               [&] { return host.getResizeRequests() > resizes; }));
        expectValues (host, false, "after a restore with the editor open");
        EXPECT_THAT (host.takeHostCalls(), testing::IsEmpty())
            << "at a restore with the editor open";
        host.closeEditor();
#endif
    }
}

// What the controller had been told of a value decides whether a host's edit changes it.
TEST_F (SettingsInHosts, Vst3TakesTheHostsEditOfASettingBackToItsDefault)
{
    RawVst3Host host;
    host.openController();

    for (const auto& each : settings)
    {
        host.writeParameter (each.name, each.defaultNormalised);
        EXPECT_NEAR (host.readParameter (each.name), each.defaultNormalised, 1.0e-6) << each.name;
    }
}

/** What the plug-in has told the framework's host of its parameters, a line a call as the hosts
    above write them. Any thread. */
class HeardByHost final : public juce::AudioProcessorListener
{
public:
    explicit HeardByHost (juce::AudioProcessor& processor) : plugin (processor)
    {
        plugin.addListener (this);
    }

    ~HeardByHost() override { plugin.removeListener (this); }

    /** The calls since the last time this was asked. The framework's VST3 host reads every value
        again when the plug-in says that they have changed, and tells its listeners of each as of a
        change; for a VST3, only the gestures are the plug-in's own. */
    std::vector<std::string> take (Format format)
    {
        const std::scoped_lock lock (mutex);
        auto taken = std::exchange (calls, {});

        if (format == Format::vst3)
            std::erase_if (taken, [] (const auto& call) { return call.starts_with ("change"); });

        return taken;
    }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        add ("change", index);
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        add ("begin", index);
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        add ("end", index);
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void add (const char* call, int index)
    {
        const auto* parameter = plugin.getParameters()[index];
        const auto name = parameter != nullptr ? parameter->getName (64) : juce::String (index);
        const std::scoped_lock lock (mutex);
        calls.push_back (call + (" " + name.toStdString()));
    }

    juce::AudioProcessor& plugin;
    std::mutex mutex;
    std::vector<std::string> calls;
};

/** The framework's host, as the stand-in host loads a plug-in. */
class StandInHost
{
public:
    explicit StandInHost (Format format) : plugin (getFile (format)) {}

    [[nodiscard]] double readParameter (const juce::String& name) const
    {
        for (const auto* parameter : plugin.getInstance().getParameters())
            if (parameter->getName (64) == name)
                return parameter->getValue();

        throw HostError ("The plug-in has no parameter " + name);
    }

    HostedPlugin plugin;
    HeardByHost heard { plugin.getInstance() };
};

class SettingsInTheStandInHost : public SettingsInHosts, public testing::WithParamInterface<Format>
{
};

TEST_P (SettingsInTheStandInHost, HearsTheValuesInForceAndNoChangeAtARestoreOrTheEditorsOpening)
{
    StandInHost host (GetParam());
    expectValues (host, false, "at the start");

    const auto saved = host.plugin.getChunk();
    host.plugin.setChunk (makeSession (saved));
    pumpPendingMessages();
    expectValues (host, true, "after a restore");
    EXPECT_THAT (host.heard.take (GetParam()), testing::IsEmpty()) << "at the restore";

    PluginWindow window (host.plugin, PluginWindow::Frame::none);
    pumpPendingMessages();
    expectValues (host, true, "after the editor opened");
    EXPECT_THAT (host.heard.take (GetParam()), testing::IsEmpty()) << "at the editor's opening";

    host.plugin.setChunk (saved);
    ASSERT_TRUE (pumpUntil ([&] { return window.getEditor().getWidth() == 1203; }));
    expectValues (host, false, "after a restore with the editor open");
    EXPECT_THAT (host.heard.take (GetParam()), testing::IsEmpty())
        << "at a restore with the editor open";
}

INSTANTIATE_TEST_SUITE_P (Formats, SettingsInTheStandInHost, builtFormats, nameOfFormat);
} // namespace
