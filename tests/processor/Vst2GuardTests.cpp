// The layer in front of the framework's VST2 wrapper, around a stand-in for the wrapper.

#include "plugin/vst2/GuardedEffect.h"
#include "tests/processor/RealtimeWatch.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <optional>
#include <vector>

namespace
{
/** Checks each call as the framework's wrapper would need it to be, and doubles the input. */
struct WrapperStandIn
{
    // The wrapper's callbacks are plain functions, so the instance is found through the effect's
    // `object` pointer, which the fixture sets.
    static WrapperStandIn& of (AEffect* effect)
    {
        return *static_cast<WrapperStandIn*> (effect->object);
    }

    static VstIntPtr dispatch (AEffect* effect, int opcode, int, VstIntPtr value, void*, float)
    {
        auto& wrapper = of (effect);

        if (opcode == effSetBlockSize)
            wrapper.blockLength = static_cast<int> (value);

        if (opcode == effMainsChanged)
            wrapper.resumed = value != 0;

        // Holds only while `effClose` is the latest opcode. Any later call clears it again.
        wrapper.closed = opcode == effClose;
        return 0;
    }

    template <typename Sample>
    static void process (AEffect* effect, Sample** inputs, Sample** outputs, int frames)
    {
        auto& wrapper = of (effect);
        wrapper.framesProcessed += frames;
        // Adds one for each call that breaks a rule, however many it breaks. `outputs[0]` must not
        // be `inputs[1]`, because the loop below finishes the first channel before it reads the
        // second and would read doubled samples. An output on its own channel's input does no
        // harm.
        wrapper.rulesBroken += frames > wrapper.blockLength || ! wrapper.resumed
                               || outputs[0] == outputs[1] || outputs[0] == inputs[1];

        for (int channel = 0; channel < 2; ++channel)
            for (int frame = 0; frame < frames; ++frame)
                outputs[channel][frame] = 2 * inputs[channel][frame];
    }

    int blockLength = 0;
    bool resumed = false;
    bool closed = false;
    int framesProcessed = 0;
    int rulesBroken = 0;
};

/** A guarded stand-in that the host has only opened. */
class Vst2GuardOfAnOpenedEffect : public testing::Test
{
protected:
    // Everything the wrapper provides is filled in before `attach`, which puts the guard in front
    // of these callbacks. From then on, calls through `effect` reach the guard first.
    Vst2GuardOfAnOpenedEffect()
    {
        effect.object = &wrapper;
        effect.numInputs = 4;
        effect.numOutputs = 2;
        effect.dispatcher = WrapperStandIn::dispatch;
        effect.processReplacing = WrapperStandIn::process<float>;
        effect.processDoubleReplacing = WrapperStandIn::process<double>;
        GuardedEffect::attach (effect);
    }

    // Closes through the guarded dispatcher while `effect` and `wrapper` still exist, since
    // members are destroyed after this body.
    ~Vst2GuardOfAnOpenedEffect() override { dispatch (effClose, 0); }

    void dispatch (int opcode, VstIntPtr value)
    {
        effect.dispatcher (&effect, opcode, 0, value, nullptr, 0);
    }

    // Counts up from 1, so no two frames are alike and a piece that was skipped or misplaced
    // shows. A float holds whole numbers exactly up to 16777216, far above the lengths used here.
    template <typename Sample>
    static std::vector<Sample> ramp (int frames)
    {
        std::vector<Sample> samples (static_cast<size_t> (frames));
        std::iota (samples.begin(), samples.end(), Sample (1));
        return samples;
    }

    WrapperStandIn wrapper;
    AEffect effect {};
};

// Adds what a well-behaved host does after opening: it announces blocks of 512 frames and then
// resumes.
class Vst2Guard : public Vst2GuardOfAnOpenedEffect
{
protected:
    Vst2Guard()
    {
        dispatch (effSetBlockSize, 512);
        dispatch (effMainsChanged, 1);
    }
};

TEST_F (Vst2Guard, GivesTheWrapperNoLongerBlockAndNoSharedOutputAndAllocatesNothing)
{
    // 65543 frames are 128 blocks of 512 and a rest of 7, so the guard has to cut and also handle
    // a short last piece.
    constexpr int frames = 65'536 + 7;
    auto input = ramp<float> (frames);
    auto other = ramp<float> (frames);
    std::vector<float> shared (frames);
    std::array inputs { input.data(), other.data(), input.data(), input.data() };

    // First both outputs are one buffer, then the second output is the buffer of the first input.
    // The latter case overwrites `input`, so it comes last. `other` is never an output and still
    // gives the expected value in both rounds.
    for (auto outputs : { std::array { shared.data(), shared.data() },
                          std::array { shared.data(), input.data() } })
    {
        const auto violations = watchRealtime (
            [&] { effect.processReplacing (&effect, inputs.data(), outputs.data(), frames); });

        EXPECT_EQ (violations.heapCalls + violations.locks, 0);
        EXPECT_EQ (wrapper.rulesBroken, 0);
        // Reads the count and clears it for the next round. It must equal the block length, so no
        // frame is lost or processed twice.
        EXPECT_EQ (std::exchange (wrapper.framesProcessed, 0), frames);
        // With a shared output the second channel is the one that remains: 2 * 65543 = 131086 in
        // the last frame.
        EXPECT_EQ (outputs[1][frames - 1], 2 * other[frames - 1]);
    }

    // One buffer serves as all the inputs and both outputs. The last frame must go from 512 to
    // 1024. Had the second channel read the result of the first, it would be 2048.
    auto doubleInput = ramp<double> (512);
    std::array doubleInputs { doubleInput.data(), doubleInput.data(), doubleInput.data(),
                              doubleInput.data() };
    std::array doubleOutputs { doubleInput.data(), doubleInput.data() };
    effect.processDoubleReplacing (&effect, doubleInputs.data(), doubleOutputs.data(), 512);
    EXPECT_EQ (wrapper.rulesBroken, 0);
    EXPECT_EQ (doubleInput[511], 1024.0);
}

// A suspended wrapper must not be called at all, so the guard itself copies the input. The 2000
// frames exceed the announced 512, which must not matter here.
TEST_F (Vst2Guard, PassesAudioThroughWhileSuspended)
{
    dispatch (effMainsChanged, 0);
    auto input = ramp<float> (2000);
    std::vector<float> left (2000), right (2000);
    std::array inputs { input.data(), input.data(), input.data(), input.data() };
    std::array outputs { left.data(), right.data() };

    EXPECT_EQ (watchRealtime (
                   [&] { effect.processReplacing (&effect, inputs.data(), outputs.data(), 2000); })
                   .heapCalls,
               0);
    EXPECT_EQ (wrapper.framesProcessed, 0);
    EXPECT_EQ (left, input);
    EXPECT_EQ (right, input);
}
// One host that sends audio without resuming first. An empty `announcedLength` means that it never
// sent `effSetBlockSize`, and `preparedLength` is the block length the wrapper must have been
// given in the end.
struct NeverResumingHost
{
    std::optional<int> announcedLength;
    int frames = 0;
    int preparedLength = 0;

    // GoogleTest finds this by its name and uses it to describe a failing case. Here -1 stands for
    // no announcement.
    friend void PrintTo (const NeverResumingHost& host, std::ostream* stream)
    {
        *stream << "announces " << host.announcedLength.value_or (-1) << ", gives " << host.frames;
    }
};

class Vst2GuardOfANeverResumingHost : public Vst2GuardOfAnOpenedEffect,
                                      public testing::WithParamInterface<NeverResumingHost>
{
};

// The first block has to resume the wrapper with a usable length and still be cut to it. The
// second must find everything in place: the same prepared length, and no allocation or lock.
TEST_P (Vst2GuardOfANeverResumingHost, ResumesAtTheFirstBlockAndStillCutsItAndNoLaterOne)
{
    const auto [announcedLength, frames, preparedLength] = GetParam();

    if (announcedLength.has_value())
        dispatch (effSetBlockSize, *announcedLength);

    auto input = ramp<float> (frames);
    std::vector<float> shared (static_cast<size_t> (frames));
    std::array inputs { input.data(), input.data(), input.data(), input.data() };
    std::array outputs { shared.data(), shared.data() };

    for (int block = 0; block < 2; ++block)
    {
        const auto violations = watchRealtime (
            [&] { effect.processReplacing (&effect, inputs.data(), outputs.data(), frames); });

        // Only the first block resumes, which allocates as the wrapper itself would.
        if (block > 0)
        {
            EXPECT_EQ (violations.heapCalls + violations.locks, 0);
        }

        EXPECT_TRUE (wrapper.resumed);
        EXPECT_EQ (wrapper.blockLength, preparedLength);
        EXPECT_EQ (wrapper.rulesBroken, 0);
        // Cleared in each round, so the second block has to deliver all its frames by itself.
        EXPECT_EQ (std::exchange (wrapper.framesProcessed, 0), frames);
        EXPECT_EQ (shared.back(), 2 * input.back());
    }
}

// An announced 512 is kept. Without a usable announcement the expected length follows the first
// block within limits: 300 becomes 1024, 3000 stays, and 65543 becomes 8192, which makes eight
// full pieces and one of 7. A length of 0 counts as no announcement.
INSTANTIATE_TEST_SUITE_P (Hosts,
                          Vst2GuardOfANeverResumingHost,
                          testing::Values (NeverResumingHost { 512, 2000, 512 },
                                           NeverResumingHost { {}, 65'536 + 7, 8192 },
                                           NeverResumingHost { {}, 300, 1024 },
                                           NeverResumingHost { 0, 3000, 3000 }));
} // namespace
