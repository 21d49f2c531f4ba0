// Two instances of one module in one host: whichever goes, the other's editor lives on.

#include "tests/plugin/EditorDriver.h"
#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

namespace
{
/** The attack fader's track and handle, in the editor at scale 1. */
const juce::Rectangle<int> attackFaderColumn (178, 150, 20, 300);

bool mayDrawWithOpenGL ([[maybe_unused]] const juce::File& file)
{
#ifdef __SANITIZE_THREAD__
    // The framework's VST2 wrapper races with its OpenGL thread, and no suppression can match a
    // report from a module that was loaded again.
    return file != builtFiles::getVst2();
#else
    return true;
#endif
}

/** Opens both editors, the first drawing with OpenGL, removes one instance with its editor, and
    moves a fader of the other from the host. That editor must show it. */
void removeOneOfTwo (const juce::File& file, std::size_t removed)
{
    std::array<std::optional<HostedPlugin>, 2> plugins;
    std::array<std::optional<EditorDriver>, 2> editors;

    for (std::size_t i = 0; i < 2; ++i)
    {
        plugins[i].emplace (file);
        plugins[i]->setParameter ("useOGL", i == 0 && mayDrawWithOpenGL (file) ? "on" : "off");
        editors[i].emplace (*plugins[i]);
    }

    editors[removed].reset();
    plugins[removed].reset();

    const auto kept = 1 - removed;
    auto& fader = plugins[kept]->getParameter ("attacklevel");
    editors[kept]->waitForChange (attackFaderColumn, [&] { fader.setValueNotifyingHost (0.0f); });
}
} // namespace

TEST (TwoInstances, TheEditorThatStaysFollowsTheHostWhicheverGoes)
{
    EditorDriver::setTutorialSeen (true);

    for (const auto& file : { builtFiles::getVst3(), builtFiles::getVst2() })
    {
        for (const std::size_t removed : { 0u, 1u })
        {
            SCOPED_TRACE (file.getFileName() + ", removing " + juce::String (removed));
            EXPECT_NO_THROW (removeOneOfTwo (file, removed));
        }
    }
}

#endif
