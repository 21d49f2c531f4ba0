/*
 * Checks that the filter bank splits a signal into bands whose sum is the input again, only later.
 * Band edges are set first and then turned into a design, which may happen on another thread while
 * audio runs. Noise tests the sum, tones test the single bands, and a constant signal makes fades
 * visible. The last test repeats the delay check on the bank as a graph node and on its inverse.
 */
#include "dsp/filterbank/FilterBankModuleDSP.h"
#include "dsp/filterbank/ForwardTransform.h"
#include "dsp/filterbank/InverseTransform.h"
#include "tests/dsp/GraphRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace vtn
{
namespace
{
constexpr double sampleRate = 48000.0;
// The delay is 7/4 of the filter size less one: 3583 for 2048, and 111 for the size of 64 used
// below.
constexpr std::size_t latency = 3583;

Frames noise (std::size_t numFrames)
{
    // The fixed seed repeats the same noise in each run. Left is never negative and right never
    // positive, so swapped channels cannot pass unnoticed.
    juce::Random random (1);
    Frames frames (numFrames);
    std::ranges::generate (frames,
                           [&] {
                               return Frame { random.nextFloat(), -random.nextFloat() };
                           });
    return frames;
}

/** Compares the end of the output, when all fades are over. */
void expectDelayed (const Frames& output, const Frames& input, std::size_t delay)
{
    // The output needs at least 4000 frames plus the delay, or the unsigned indices wrap around.
    // With 12000 frames and a delay of 3583, the earliest input read is 8000 - 3583 = 4417.
    for (auto i = output.size() - 4000; i < output.size(); ++i)
    {
        ASSERT_NEAR (output[i].left, input[i - delay].left, 2.0e-5f) << i;
        ASSERT_NEAR (output[i].right, input[i - delay].right, 2.0e-5f) << i;
    }
}

Frames play (FilterBankModuleDSP& bank, Frames frames)
{
    for (auto& frame : frames)
        frame = bank.process (frame);

    return frames;
}

TEST (FilterBankModuleDSP, ItsBandsAddUpToTheInputDelayedByItsLatency)
{
    for (const auto& [size, delay] : { std::pair { 2048u, 3583 }, { 64u, 111 } })
    {
        // The last set is deliberately awkward: a repeated 0, 900 before 300, one edge at half the
        // sample rate and one far above it. The bands must still add up to the input.
        for (const auto& edges :
             { BandEdges { { 5000.0f }, 1 }, BandEdges { { 200.0f, 2000.0f, 9000.0f }, 3 },
               BandEdges { { 0, 0, 900, 300, 4000, 12000, 24000, 90000 }, 8 } })
        {
            FilterBankModuleDSP bank (size, sampleRate);
            bank.setBandEdges (edges);
            bank.update();

            const auto input = noise (12000);
            EXPECT_EQ (bank.getLatencySamples(), delay);
            expectDelayed (play (bank, input), input, static_cast<std::size_t> (delay));
        }
    }
}

TEST (FilterBankModuleDSP, EachBandPassesItsShareOfAToneInPhase)
{
    // Between two edges the share moves linearly in hertz from one band to the next. 1875 Hz lies
    // a quarter of the way from 1500 to 3000, giving 0.75 and 0.25; 7500 Hz lies halfway from 3000
    // to 12000, giving 0.5 each.
    for (const auto& [hertz, shares] : { std::pair { 375.0, std::array { 1.0, 0.0, 0.0 } },
                                         { 1875.0, { 0.75, 0.25, 0.0 } },
                                         { 3000.0, { 0.0, 1.0, 0.0 } },
                                         { 7500.0, { 0.0, 0.5, 0.5 } },
                                         { 24000.0, { 0.0, 0.0, 1.0 } } })
    {
        FilterBankModuleDSP bank (2048, sampleRate);
        bank.setBandEdges ({ { 1500.0f, 3000.0f, 12000.0f }, 3 });
        bank.requestRedesign();

        const auto tone = [step = 2.0 * std::numbers::pi * hertz / sampleRate] (std::size_t i)
        { return std::cos (step * static_cast<double> (i)); };

        for (std::size_t i = 0; i < 8000; ++i)
        {
            bank.process ({ 0.0f, static_cast<float> (tone (i)) });

            // Waiting until index 5001 lets the bank fill up and keeps `i - latency` from wrapping
            // below zero. Comparing sample by sample with the delayed cosine checks the phase as
            // well as the level.
            for (std::size_t band = 0; band < shares.size() && i > 5000; ++band)
                ASSERT_NEAR (bank.getBandOutput (band).right, shares[band] * tone (i - latency),
                             1.0e-4)
                    << hertz << " Hz, band " << band;
        }
    }
}

TEST (FilterBankModuleDSP, DipsWhenTheNumberOfBandsChangesAndForgetsAllOnAReset)
{
    FilterBankModuleDSP bank (2048, sampleRate);
    play (bank, Frames (5 * 1024 + 1, Frame::both (1.0f)));
    bank.setBandEdges ({ { 100.0f, 1000.0f }, 2 });
    bank.update();

    const auto output = play (bank, Frames (8000, Frame::both (1.0f)));
    // The gain falls by 2 / latency per frame, so after 1023 frames it is 1 - 2046 / 3583, about
    // 0.43. By the end of the 8000 frames it is back at 1.
    EXPECT_NEAR (output[1022].left, 1.0f - 2.0f * 1023.0f / latency, 0.001f);
    EXPECT_NEAR (output.back().left, 1.0f, 1.0e-5f);

    bank.reset();
    // The bank was full of ones, so exact silence from the first frame on shows that nothing of
    // them survived the reset.
    EXPECT_EQ (play (bank, Frames (8000)), Frames (8000));
}

// Any design of three bands sums to a delay, but a mixture of two designs does not.
TEST (FilterBankModuleDSP, ADesignOnAnotherThreadArrivesWhole)
{
    FilterBankModuleDSP bank (64, sampleRate);
    std::atomic<bool> stop = false;

    const auto moveEdges = [&] (std::size_t i) {
        // Only the middle edge moves, by large jumps: 19628 Hz at step 28 is followed by 329 Hz at
        // step 29. Coefficients taken from two such designs would be far apart and spoil the sum.
        bank.setBandEdges ({ { 0.0f, static_cast<float> (i * 701 % 20000), 20000.0f }, 3 });
    };

    moveEdges (0);
    // The first design is made before the thread starts, so that three bands are in place from the
    // first frame; a change in their number would make the output dip.
    bank.update();

    std::thread designer (
        [&]
        {
            while (! stop)
                bank.update();
        });

    const auto input = noise (8000);
    Frames output;

    for (const auto frame : input)
    {
        moveEdges (output.size());
        output.push_back (bank.process (frame));
    }

    stop = true;
    // Joining comes before the comparison, because destroying a thread that is still joinable ends
    // the program.
    designer.join();
    expectDelayed (output, input, 111);
}

TEST (FilterBank, TheForwardTransformDelaysOrMutesAndTheInverseHandsOn)
{
    using namespace FilterBank;

    struct Adapter final : ProcessorParametersForward
    {
        void fillDspParameters (DspParametersForward& parameters, float) override
        {
            parameters = record;
        }

        DspParametersForward record { .bandFrequency = 1000.0f };
    };

    const auto input = noise (12 * 1024);
    const auto adapter = std::make_shared<Adapter>();
    GraphRig<ForwardTransform> forward ("", adapter, 2048u);
    forward.prepare();
    forward.playOnes (100, { .dispatchUiNow = true });
    expectDelayed (forward.play (input), input, latency);

    adapter->record.mute = true;
    // The 12288 frames span several parameter blocks, enough for the mute to be picked up and any
    // fade to finish, so the last frame is exactly zero.
    EXPECT_EQ (forward.play (input).back(), Frame {});

    GraphRig<InverseTransform> inverse ("", std::make_shared<ProcessorParametersInverseDefault>());
    inverse.prepare();
    expectDelayed (inverse.play (input), input, 0);
}
} // namespace
} // namespace vtn
