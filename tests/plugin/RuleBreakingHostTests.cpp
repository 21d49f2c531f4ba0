// Hosts that break their format's rules, as some do: blocks longer than they announced, one buffer
// for several channels, audio while the plug-in is suspended or before it was ever resumed, and a
// suspend, resume or new setup while another thread is processing.

#include "tests/helpers/Audio.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/plugin/RawInterfaces.h"
#include "tests/plugin/RawVst2Host.h"
#include "tests/plugin/RawVst3Host.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/DrumLoop.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst2.x/aeffectx.h>

#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace
{
bool isFinite (const std::vector<float>& samples)
{
    return std::ranges::all_of (samples, [] (float each) { return std::isfinite (each); });
}

class RuleBreakingVst2Host : public testing::Test
{
protected:
    RuleBreakingVst2Host() { plugin.prepare ({ .blockSize = 512 }); }

    void process (std::array<float*, 2> outputs, int frames)
    {
        std::array inputs { input.data(), input.data(), input.data(), input.data() };
        effect.processReplacing (&effect, inputs.data(), outputs.data(), frames);
    }

    void dispatch (int opcode, VstIntPtr value)
    {
        effect.dispatcher (&effect, opcode, 0, value, nullptr, 0.0f);
    }

    HostedPlugin plugin { builtFiles::getVst2() };
    AEffect& effect = rawInterfaces::effectOf (plugin.getInstance());
    std::vector<float> input = std::vector<float> (65'536, 0.25f);
};

TEST_F (RuleBreakingVst2Host, GivesBothOutputsOneBufferInBlocksLongerThanAnnounced)
{
    std::vector<float> shared (65'536);

    for (const auto frames : { 1025, 65'536 })
    {
        process ({ shared.data(), shared.data() }, frames);
        EXPECT_TRUE (isFinite (shared)) << frames;
    }

    std::vector<float> left (512), right (512);
    process ({ left.data(), right.data() }, 512);
    EXPECT_TRUE (isFinite (left) && isFinite (right));
}

TEST_F (RuleBreakingVst2Host, SendsAudioWhileThePlugInIsSuspended)
{
    std::vector<float> left (4096), right (4096);

    for (int round = 0; round < 3; ++round)
    {
        dispatch (effMainsChanged, 0);
        process ({ left.data(), right.data() }, 4096);
        EXPECT_EQ (left, std::vector<float> (input.begin(), input.begin() + 4096));

        dispatch (effSetBlockSize, 256 << round);
        dispatch (effMainsChanged, 1);
        process ({ left.data(), right.data() }, 4096);
        EXPECT_TRUE (isFinite (left) && isFinite (right));
    }
}

constexpr int renderedFrames = 24'000;
constexpr double drumsRate = RawVst2Host::sampleRate;

/** Drums on the main input and on the sidechain. */
const juce::AudioBuffer<float>& getDrums()
{
    static const auto drums = []
    {
        const auto loop = makeDrumLoop (drumsRate);
        juce::AudioBuffer<float> mainAndSidechain (4, renderedFrames);
        loop.copyTo (mainAndSidechain, 0, 2, 0);
        loop.copyTo (mainAndSidechain, 2, 2, 0);
        return mainAndSidechain;
    }();

    return drums;
}

/** What the host hears of the drums, given in blocks of `blockLength` frames. Where both outputs
    share a buffer, the host hears the right channel alone. */
template <typename Host>
juce::AudioBuffer<float> render (Host& host, int blockLength, bool sharedOutput = false)
{
    auto input = getDrums();
    juce::AudioBuffer<float> output (2, renderedFrames);

    for (int start = 0; start < renderedFrames; start += blockLength)
    {
        std::array<float*, 4> inputs {};

        for (int channel = 0; channel < 4; ++channel)
            inputs[static_cast<size_t> (channel)] = input.getWritePointer (channel, start);

        auto* right = output.getWritePointer (1, start);
        const std::array outputs { sharedOutput ? right : output.getWritePointer (0, start),
                                   right };
        host.process (inputs.data(), outputs.data(),
                      std::min (blockLength, renderedFrames - start));
    }

    if (sharedOutput)
        output.copyFrom (0, 0, output, 1, 0, renderedFrames);

    return output;
}

/** What the effect makes of the drums for a host that keeps the rules. */
juce::AudioBuffer<float> renderAsTheRulesSay (int blockLength)
{
    RawVst2Host host;
    host.dispatch (effSetBlockSize, blockLength);
    host.dispatch (effMainsChanged, 1);
    return render (host, blockLength);
}

/** The channels that the host heard apart, as a buffer that refers to `audio`. */
juce::AudioBuffer<float> heardChannels (juce::AudioBuffer<float>& audio, bool sharedOutput)
{
    return { audio.getArrayOfWritePointers() + (sharedOutput ? 1 : 0), sharedOutput ? 1 : 2,
             audio.getNumSamples() };
}

struct CarelessHost
{
    const char* name;

    /** The block length that the host announces, if it announces one. */
    std::optional<int> announcedLength;

    /** What the host says of suspending (0) or resuming (1) before the first block. */
    std::vector<int> mainsChanges;
    int blockLength = 0;
    bool sharedOutput = false;

    friend void PrintTo (const CarelessHost& host, std::ostream* stream) { *stream << host.name; }
};

class CarelessVst2Host : public testing::TestWithParam<CarelessHost>
{
};

TEST_P (CarelessVst2Host, HearsTheEffectAsAHostThatKeepsTheRulesWould)
{
    const auto& careless = GetParam();
    auto expected = renderAsTheRulesSay (careless.blockLength);

    RawVst2Host host;

    if (careless.announcedLength.has_value())
        host.dispatch (effSetBlockSize, *careless.announcedLength);

    for (const auto change : careless.mainsChanges)
        host.dispatch (effMainsChanged, change);

    auto heard = render (host, careless.blockLength, careless.sharedOutput);
    auto dry = getDrums();
    const auto wanted = heardChannels (expected, careless.sharedOutput);

    // The effect is far from the dry sound, if only by its latency.
    ASSERT_GT (errorInDecibels (heardChannels (dry, careless.sharedOutput), wanted), -3.0);
    EXPECT_LT (errorInDecibels (heardChannels (heard, careless.sharedOutput), wanted), -100.0);
}

INSTANTIATE_TEST_SUITE_P (
    Hosts,
    CarelessVst2Host,
    testing::Values (CarelessHost { "NeverResumes", 512, {}, 512, false },
                     CarelessHost { "NeverResumesNorAnnounces", {}, {}, 4096, true },
                     CarelessHost {
                         "NeverResumesAndGivesLongerBlocksInOneBuffer", 256, {}, 1000, true },
                     CarelessHost { "SuspendsButNeverResumes", 512, { 0 }, 512, false },
                     CarelessHost { "AnnouncesNoLength", 0, { 0, 1 }, 2048, true },
                     CarelessHost { "AnnouncesNoLengthAndNeverResumes", 0, {}, 300, false }),
    [] (const testing::TestParamInfo<CarelessHost>& row) { return row.param.name; });

/** Calls a host's process over and over on a thread of its own, until it is stopped. */
class AudioThread
{
public:
    /** `processOnce` is given the number of calls made before. */
    explicit AudioThread (std::function<void (int)> processOnce)
        : thread (
            [this, processOnce = std::move (processOnce)]
            {
                for (int call = 0; ! stopped; ++call)
                {
                    ++callsBegun;
                    processOnce (call);
                }
            })
    {
    }

    ~AudioThread() { stop(); }

    /** Returns once another call has begun, and so is likely still under way. */
    void awaitNextCall() const
    {
        for (const auto begun = callsBegun.load(); callsBegun == begun;)
            std::this_thread::yield();
    }

    void stop()
    {
        stopped = true;

        if (thread.joinable())
            thread.join();
    }

private:
    std::atomic<int> callsBegun { 0 };
    std::atomic<bool> stopped { false };
    std::thread thread;
};

/** What a host hears of the drums after the fade-in that follows a suspend, against what it heard
    from a fresh instance. */
double errorAfterFadeIn (juce::AudioBuffer<float>& heard, juce::AudioBuffer<float>& expected)
{
    constexpr int fadedIn = 4800;
    return errorInDecibels (framesOf (heard, fadedIn, renderedFrames - fadedIn),
                            framesOf (expected, fadedIn, renderedFrames - fadedIn));
}

// Without the hold on the calls that set up the processing, the wrapper's setup is only read and
// written at once, which this catches under the thread sanitizer alone; the CI runs it so.
TEST (RuleBreakingVst2HostThreads, SuspendsAndResumesWhileAnotherThreadProcesses)
{
    RawVst2Host host;
    std::atomic<bool> finite { true };
    constexpr int longest = 1500;
    std::vector<float> input (longest, 0.25f), left (longest), right (longest);
    const std::array inputs { input.data(), input.data(), input.data(), input.data() };

    VstSpeakerArrangement stereo {};
    stereo.type = kSpeakerArrStereo;
    stereo.numChannels = 2;

    // Never resumed at first, so that the first process call and the first resume race too.
    AudioThread audio (
        [&] (int call)
        {
            const std::array outputs { call % 3 == 0 ? right.data() : left.data(), right.data() };
            host.process (inputs.data(), outputs.data(), call % 2 == 0 ? 512 : longest);

            if (! isFinite (right))
                finite = false;
        });

    for (int round = 0; round < 300; ++round)
    {
        audio.awaitNextCall();
        host.dispatch (effMainsChanged, 0);
        host.dispatch (effSetSampleRate, 0, nullptr, static_cast<float> (drumsRate));
        host.dispatch (effSetProcessPrecision, kVstProcessPrecision32);
        host.dispatch (effSetSpeakerArrangement, reinterpret_cast<VstIntPtr> (&stereo), &stereo);
        host.dispatch (effSetBlockSize, 256 << (round % 3));
        audio.awaitNextCall();
        host.dispatch (effMainsChanged, 1);
    }

    audio.stop();
    EXPECT_TRUE (finite);

    // Then it sounds as a fresh instance does.
    host.dispatch (effMainsChanged, 0);
    host.dispatch (effSetBlockSize, 512);
    host.dispatch (effMainsChanged, 1);
    auto heard = render (host, 512);
    auto expected = renderAsTheRulesSay (512);
    EXPECT_LT (errorAfterFadeIn (heard, expected), -100.0);
}

struct CallsWithinAProcessCall
{
    const char* name;

    /** What the host calls, in turn, when the plug-in asks it for the time. */
    std::vector<std::pair<int, VstIntPtr>> calls;
    bool resumedAfter = true;
    int blockLengthAfter = 512;

    /** How many process calls in a row the host makes them in. */
    int processCalls = 1;

    friend void PrintTo (const CallsWithinAProcessCall& host, std::ostream* stream)
    {
        *stream << host.name;
    }
};

class Vst2HostCallingWithinAProcessCall : public testing::TestWithParam<CallsWithinAProcessCall>
{
};

// The call's place in the process call is in the middle of the wrapper's block. The host's block is
// longer than the one announced, so that pieces of it are still to come, and its outputs share a
// buffer, so that those pieces go through the guard's own memory.
TEST_P (Vst2HostCallingWithinAProcessCall, ReturnsAndThenSoundsAsTheCallsLeftIt)
{
    const auto& [name, calls, resumedAfter, blockLengthAfter, processCalls] = GetParam();
    RawVst2Host host;
    host.dispatch (effSetBlockSize, 512);
    host.dispatch (effMainsChanged, 1);

    // At the first time request of each of those process calls.
    int callsLeft = processCalls;
    bool askedInThisCall = false;
    host.whenAskedTheTime = [&]
    {
        if (callsLeft > 0 && ! std::exchange (askedInThisCall, true))
            for (const auto& [opcode, value] : calls)
                host.dispatch (opcode, value);
    };

    std::vector<float> silence (2000), output (2000);
    const std::array inputs { silence.data(), silence.data(), silence.data(), silence.data() };
    const std::array outputs { output.data(), output.data() };

    for (; callsLeft > 0; --callsLeft)
    {
        askedInThisCall = false;
        host.process (inputs.data(), outputs.data(), 2000);
        ASSERT_TRUE (askedInThisCall);
        EXPECT_TRUE (isFinite (output));
    }

    auto heard = render (host, blockLengthAfter);

    // As a host hears it that makes the same calls just after each of those process calls: a
    // resume then prepares the processing anew, fade-in and all, from the first frame that follows.
    RawVst2Host reference;
    reference.dispatch (effSetBlockSize, 512);
    reference.dispatch (effMainsChanged, 1);

    for (int call = 0; call < processCalls; ++call)
    {
        reference.process (inputs.data(), outputs.data(), 2000);

        for (const auto& [opcode, value] : calls)
            reference.dispatch (opcode, value);
    }

    auto expectedFromTheStart = render (reference, blockLengthAfter);
    EXPECT_LT (errorInDecibels (heard, expectedFromTheStart), -100.0);

    if (resumedAfter)
    {
        auto expected = renderAsTheRulesSay (blockLengthAfter);
        EXPECT_LT (errorAfterFadeIn (heard, expected), -100.0);
    }
    else
    {
        auto drums = getDrums();
        const juce::AudioBuffer<float> dry (drums.getArrayOfWritePointers(), 2, renderedFrames);
        EXPECT_LT (errorInDecibels (heard, dry), -100.0);
    }
}

INSTANTIATE_TEST_SUITE_P (
    Hosts,
    Vst2HostCallingWithinAProcessCall,
    testing::Values (CallsWithinAProcessCall { "SuspendsAndResumes",
                                               { { effMainsChanged, 0 }, { effMainsChanged, 1 } } },
                     CallsWithinAProcessCall { "SuspendsAndResumesTwice",
                                               { { effMainsChanged, 0 },
                                                 { effMainsChanged, 1 },
                                                 { effMainsChanged, 0 },
                                                 { effMainsChanged, 1 } } },
                     CallsWithinAProcessCall { "SuspendsAndResumesInTwoProcessCallsInARow",
                                               { { effMainsChanged, 0 }, { effMainsChanged, 1 } },
                                               true,
                                               512,
                                               2 },
                     CallsWithinAProcessCall { "SuspendsAsksForLongerBlocksAndResumes",
                                               { { effMainsChanged, 0 },
                                                 { effSetBlockSize, 4096 },
                                                 { effMainsChanged, 1 } },
                                               true,
                                               4096 },
                     CallsWithinAProcessCall { "ResumesAgain", { { effMainsChanged, 1 } } },
                     CallsWithinAProcessCall { "Suspends", { { effMainsChanged, 0 } }, false },
                     CallsWithinAProcessCall { "ResumesAndThenSuspends",
                                               { { effMainsChanged, 1 }, { effMainsChanged, 0 } },
                                               false }),
    [] (const testing::TestParamInfo<CallsWithinAProcessCall>& row) { return row.param.name; });

// A new setup asked for from within a process call, as from an answer to a time request, finds
// the wrapper in the middle of a block that it was prepared for: each call is refused, and the
// wrapper never hears of it, so that a resume afterwards prepares the processing as before.
TEST (RuleBreakingVst2HostCallbacks, SetsUpAnewFromWithinAProcessCall)
{
    RawVst2Host host;
    host.dispatch (effSetBlockSize, 512);
    host.dispatch (effMainsChanged, 1);

    VstSpeakerArrangement stereo {};
    stereo.type = kSpeakerArrStereo;
    stereo.numChannels = 2;
    auto* const stereoPointer = &stereo;

    std::vector<VstIntPtr> answers;
    host.whenAskedTheTime = [&]
    {
        if (answers.empty())
            answers = { host.dispatch (effSetSampleRate, 0, nullptr, 96'000.0f),
                        host.dispatch (effSetBlockSize, 64),
                        host.dispatch (effSetProcessPrecision, kVstProcessPrecision32),
                        host.dispatch (effSetSpeakerArrangement,
                                       reinterpret_cast<VstIntPtr> (stereoPointer),
                                       stereoPointer) };
    };

    std::vector<float> input (2000, 0.25f), left (2000), right (2000);
    const std::array inputs { input.data(), input.data(), input.data(), input.data() };
    const std::array outputs { left.data(), right.data() };
    host.process (inputs.data(), outputs.data(), 2000);
    host.whenAskedTheTime = nullptr;

    EXPECT_EQ (answers, std::vector<VstIntPtr> (4, 0));
    EXPECT_TRUE (isFinite (left) && isFinite (right));

    host.dispatch (effMainsChanged, 0);
    host.dispatch (effMainsChanged, 1);
    auto heard = render (host, 512);
    auto expected = renderAsTheRulesSay (512);
    EXPECT_LT (errorAfterFadeIn (heard, expected), -100.0);
}

/** Ready to process blocks of up to `blockLength` frames at the drums' rate. */
void startVst3 (RawVst3Host& host, int blockLength)
{
    ASSERT_EQ (host.setupProcessing (drumsRate, blockLength), Steinberg::kResultTrue);
    ASSERT_EQ (host.setActive (true), Steinberg::kResultOk);
    ASSERT_EQ (host.setProcessing (true), Steinberg::kResultTrue);
}

// The framework's hosts make these calls under a lock of their own; a host need not. Nor do all
// hosts wait until the processor is inactive before they switch the sidechain off or on. Without
// the hold on the sidechain's switch, this catches the race under the thread sanitizer alone,
// which the CI runs.
TEST (RuleBreakingVst3HostThreads, DeactivatesAndSetsUpWhileAnotherThreadProcesses)
{
    RawVst3Host host;
    ASSERT_EQ (host.getNumInputs(), 4);
    ASSERT_EQ (host.getNumOutputs(), 2);
    startVst3 (host, 512);

    std::atomic<bool> finite { true };
    constexpr int longest = 4096;
    std::vector<float> input (longest, 0.25f), left (longest), right (longest);
    const std::array inputs { input.data(), input.data(), input.data(), input.data() };
    const std::array outputs { left.data(), right.data() };

    AudioThread audio (
        [&] (int call)
        {
            host.process (inputs.data(), outputs.data(), call % 2 == 0 ? 512 : longest);

            if (! isFinite (left) || ! isFinite (right))
                finite = false;
        });

    // A new rate each round, so that each activation prepares the processing anew; and a new
    // setup while active, too.
    constexpr std::array rates { 44'100.0, 96'000.0, 48'000.0 };

    for (int round = 0; round < 300; ++round)
    {
        const auto each = static_cast<size_t> (round) % rates.size();
        audio.awaitNextCall();
        host.setupProcessing (rates[each], 256 << each);
        audio.awaitNextCall();
        host.activateBus (Steinberg::Vst::kInput, 1, round % 2 != 0);
        audio.awaitNextCall();
        host.setProcessing (false);
        host.setActive (false);
        audio.awaitNextCall();
        host.setActive (true);
        host.setProcessing (true);
    }

    audio.stop();
    EXPECT_TRUE (finite);

    host.setProcessing (false);
    host.setActive (false);
    startVst3 (host, 512);
    auto heard = render (host, 512);

    RawVst3Host fresh;
    startVst3 (fresh, 512);
    auto expected = render (fresh, 512);
    EXPECT_LT (errorAfterFadeIn (heard, expected), -100.0);
}

/** No parameter changes, but a call back to the host whenever the plug-in asks for them. Lives on
    the caller's stack: counting references does nothing. */
class ChangesThatCallBack final : public Steinberg::Vst::IParameterChanges
{
public:
    explicit ChangesThatCallBack (std::function<void()> whenAsked) : call (std::move (whenAsked)) {}

    virtual ~ChangesThatCallBack() = default;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getParameterCount() override
    {
        call();
        return 0;
    }

    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32) override
    {
        return nullptr;
    }

    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID&,
                                                                   Steinberg::int32&) override
    {
        return nullptr;
    }

private:
    std::function<void()> call;
};

// A host may make the calls that change the processing from within a process call, as when it
// reads the parameter changes that it passed. The process call is then under way with what it
// was prepared for, so they are refused.
TEST (RuleBreakingVst3Host, ChangesItsProcessingFromWithinAProcessCall)
{
    RawVst3Host host;
    startVst3 (host, 512);
    std::vector<Steinberg::tresult> answers;

    ChangesThatCallBack changes (
        [&]
        {
            answers.push_back (host.setupProcessing (drumsRate, 64));
            answers.push_back (host.activateBus (Steinberg::Vst::kInput, 1, false));
            answers.push_back (host.setActive (false));
        });

    host.setParameterChanges (&changes);
    std::vector<float> input (2000, 0.25f), left (2000), right (2000);
    const std::array inputs { input.data(), input.data(), input.data(), input.data() };
    const std::array outputs { left.data(), right.data() };
    host.process (inputs.data(), outputs.data(), 2000);
    host.setParameterChanges (nullptr);

    EXPECT_EQ (answers, std::vector<Steinberg::tresult> (3, Steinberg::kResultFalse));
    EXPECT_TRUE (isFinite (left) && isFinite (right));

    auto heard = render (host, 512);
    RawVst3Host fresh;
    startVst3 (fresh, 512);
    auto expected = render (fresh, 512);
    EXPECT_LT (errorAfterFadeIn (heard, expected), -100.0);
}

/** A VST3 host that gives the processor input buses beyond its own. */
struct HostWithExtraInputBuses
{
    RawVst3Host& host;
    int extraInputBuses = 0;

    void process (float* const* inputs, float* const* outputs, int frames)
    {
        host.process (inputs, outputs, frames, extraInputBuses);
    }
};

struct Vst3Announcement
{
    const char* name;
    int announcedLength = 0;
    int blockLength = 0;
    int inputBuses = 2;

    friend void PrintTo (const Vst3Announcement& host, std::ostream* stream)
    {
        *stream << host.name;
    }
};

class Vst3HostAnnouncing : public testing::TestWithParam<Vst3Announcement>
{
};

// Whatever length the host announces, and however many buses it gives, the processor gets no block
// longer than it prepared for. A layout of buses that the processor doesn't have is silent.
TEST_P (Vst3HostAnnouncing, NeverOverflowsAndSoundsAsAHostThatKeepsTheRules)
{
    const auto [name, announcedLength, blockLength, inputBuses] = GetParam();
    RawVst3Host host;
    ASSERT_EQ (host.getNumInputs(), 4);
    startVst3 (host, announcedLength);

    HostWithExtraInputBuses careless { host, inputBuses - 2 };
    auto heard = render (careless, blockLength);

    if (inputBuses > 2)
    {
        EXPECT_EQ (heard.getMagnitude (0, renderedFrames), 0.0f);
        return;
    }

    RawVst3Host keepingTheRules;
    startVst3 (keepingTheRules, blockLength);
    auto expected = render (keepingTheRules, blockLength);
    EXPECT_LT (errorInDecibels (heard, expected), -100.0);
}

INSTANTIATE_TEST_SUITE_P (
    Hosts,
    Vst3HostAnnouncing,
    testing::Values (Vst3Announcement { "NoLength", 0, 512 },
                     Vst3Announcement { "MinusOne", -1, 512 },
                     Vst3Announcement { "TheLowestLength", std::numeric_limits<int>::min(), 2048 },
                     Vst3Announcement { "TwoToThe30", 1 << 30, 512 },
                     Vst3Announcement { "TheLargestLength", std::numeric_limits<int>::max(), 4096 },
                     Vst3Announcement { "NineInputBuses", 512, 65'536, 9 },
                     Vst3Announcement { "FourteenInputBusesInShortBlocks", 512, 256, 14 }),
    [] (const testing::TestParamInfo<Vst3Announcement>& row) { return row.param.name; });

TEST (RuleBreakingVst3Host, GivesBlocksOfNoFramesOrFewer)
{
    RawVst3Host host;
    startVst3 (host, 512);
    std::vector<float> input (512, 0.25f), left (512, 1.0f), right (512, 1.0f);
    const std::array inputs { input.data(), input.data(), input.data(), input.data() };
    const std::array outputs { left.data(), right.data() };

    for (const auto frames : { 0, -1, std::numeric_limits<int>::min() })
        host.process (inputs.data(), outputs.data(), frames);

    EXPECT_EQ (left, std::vector<float> (512, 1.0f));
    host.process (inputs.data(), outputs.data(), 512);
    EXPECT_TRUE (isFinite (left) && isFinite (right));
}

TEST (RuleBreakingVst3Host, SendsLongerBlocksThanAnnouncedAndAudioWhileInactive)
{
    HostedPlugin plugin { builtFiles::getVst3() };
    plugin.prepare ({ .blockSize = 512 });
    juce::AudioBuffer<float> block (4, 65'536);

    for (const auto frames : { 1025, 65'536 })
    {
        block.setSize (4, frames, false, false, true);
        block.clear();
        block.setSample (0, 0, 0.5f);
        plugin.process (block);
        EXPECT_TRUE (std::isfinite (block.getMagnitude (0, frames))) << frames;
    }

    plugin.getInstance().releaseResources();
    plugin.process (block);
    EXPECT_TRUE (std::isfinite (block.getMagnitude (0, block.getNumSamples())));
}
} // namespace
