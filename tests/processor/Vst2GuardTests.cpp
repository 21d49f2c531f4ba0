// The layer in front of the framework's VST2 wrapper, around a stand-in for the wrapper.

#include "plugin/vst2/GuardedEffect.h"
#include "tests/processor/RealtimeWatch.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

namespace
{
/** Checks each call as the framework's wrapper would need it to be, and doubles the input. */
struct WrapperStandIn
{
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

        wrapper.closed = opcode == effClose;
        return 0;
    }

    template <typename Sample>
    static void process (AEffect* effect, Sample** inputs, Sample** outputs, int frames)
    {
        auto& wrapper = of (effect);
        wrapper.framesProcessed += frames;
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

class Vst2Guard : public testing::Test
{
protected:
    Vst2Guard()
    {
        effect.object = &wrapper;
        effect.numInputs = 4;
        effect.numOutputs = 2;
        effect.dispatcher = WrapperStandIn::dispatch;
        effect.processReplacing = WrapperStandIn::process<float>;
        effect.processDoubleReplacing = WrapperStandIn::process<double>;
        GuardedEffect::attach (effect);

        dispatch (effSetBlockSize, 512);
        dispatch (effMainsChanged, 1);
    }

    ~Vst2Guard() override { dispatch (effClose, 0); }

    void dispatch (int opcode, VstIntPtr value)
    {
        effect.dispatcher (&effect, opcode, 0, value, nullptr, 0);
    }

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

TEST_F (Vst2Guard, GivesTheWrapperNoLongerBlockAndNoSharedOutputAndAllocatesNothing)
{
    constexpr int frames = 65'536 + 7;
    auto input = ramp<float> (frames);
    auto other = ramp<float> (frames);
    std::vector<float> shared (frames);
    std::array inputs { input.data(), other.data(), input.data(), input.data() };

    for (auto outputs : { std::array { shared.data(), shared.data() },
                          std::array { shared.data(), input.data() } })
    {
        const auto violations = watchRealtime (
            [&] { effect.processReplacing (&effect, inputs.data(), outputs.data(), frames); });

        EXPECT_EQ (violations.heapCalls + violations.locks, 0);
        EXPECT_EQ (wrapper.rulesBroken, 0);
        EXPECT_EQ (std::exchange (wrapper.framesProcessed, 0), frames);
        EXPECT_EQ (outputs[1][frames - 1], 2 * other[frames - 1]);
    }

    auto doubleInput = ramp<double> (512);
    std::array doubleInputs { doubleInput.data(), doubleInput.data(), doubleInput.data(),
                              doubleInput.data() };
    std::array doubleOutputs { doubleInput.data(), doubleInput.data() };
    effect.processDoubleReplacing (&effect, doubleInputs.data(), doubleOutputs.data(), 512);
    EXPECT_EQ (wrapper.rulesBroken, 0);
    EXPECT_EQ (doubleInput[511], 1024.0);
}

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
} // namespace
