/*
 * Exercises the graph itself with probe nodes that add their inputs and log each call they get.
 * The tests cover how a block is cut into chunks, how a walk visits shared and circular
 * connections, how channels are widened and folded, and how preparing and releasing interact with
 * the display updates. Most expectations are read from the probes' logs after a block has been
 * processed, so a test that plays twice clears them or counts on.
 */
#include "tests/dsp/GraphRig.h"
#include "tests/helpers/MessageLoop.h"

#include <gmock/gmock.h>

#include <thread>

namespace vtn
{
namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;
using testing::ElementsAre;

/** Adds its two inputs, and notes what is asked of it. */
struct Probe final : Node
{
    Probe() : Node (2, 1) {}

    [[nodiscard]] juce::String getName() const override { return "Probe"; }
    void resetAlgorithm() override { ++resets; }
    void releaseAlgorithm() override { display.reset(); }

    void prepareAlgorithm (const Preparation& preparation) override
    {
        // Thrown before `display` is assigned, so a failed preparation leaves the probe without
        // one.
        if (failsToPrepare)
            throw std::bad_alloc();

        display = std::make_unique<float> (preparation.sampleRate);
    }

    void updateUiState() override
    {
        // Updates can arrive before a preparation or after a release, when there is no display to
        // read. Owning the value on the heap lets the sanitizers notice a read that overlaps its
        // release.
        shown = display != nullptr ? *display : 0.0f;
        ++updates;
    }

    void processBlock (const Chunk& chunk) override
    {
        lengths.push_back (chunk.numFrames);
        starts.push_back (chunk.parameterBlockStart);
        // The pointer is read without a check, so the graph has to supply a position even if the
        // block carried none; a default one is expected then.
        positions.push_back (*chunk.position);
        bandsSeen.assign (getBands().begin(), getBands().end());

        // The buffers are whole rings, and `chunk.of` picks out the stretch that belongs to this
        // chunk.
        std::ranges::transform (chunk.of (getInput (0).getBuffer()),
                                chunk.of (getInput (1).getBuffer()),
                                chunk.of (getOutput().buffer).begin(), std::plus());
    }

    std::vector<std::size_t> lengths;
    std::vector<bool> starts;
    std::vector<PositionInfo> positions;
    std::vector<Band> bandsSeen;
    std::unique_ptr<float> display;
    float shown = 0.0f;
    int resets = 0, updates = 0;
    bool failsToPrepare = false;
};

/** The input goes to the top, from there by two ways to the bottom, and from there out. */
struct Diamond : GraphRig<std::array<Probe, 4>>
{
    Diamond()
    {
        // Input 0 of the top stays unconnected and counts as silence, so the top hands on the
        // input unchanged. That leaves it free for the feedback in the cycle test.
        top.getInput (1).connect (graph.getMainInputNode().getOutput());

        // The right side is listed twice to connect it twice. A repeated connection must count
        // once: the output is then 1 + 1 = 2 times the input, where counting repeats would give 1
        // + 2 + 2 = 5.
        for (auto* side : { &left, &right, &right })
        {
            side->getInput().connect (top.getOutput());
            bottom.getInput().connect (side->getOutput());
        }

        graph.getOutputNode().getInput().connect (bottom.getOutput());
    }

    Probe &top = subject[0], &left = subject[1], &right = subject[2], &bottom = subject[3];
};

TEST (AudioGraph, CutsABlockAtTheEndsOfTheRingAndOfTheParameterBlock)
{
    Probe probe;
    AudioGraph graph ({ .bufferLength = 128, .parameterBlockLength = 1000 });
    graph.getOutputNode().getInput().connect (probe.getOutput());
    graph.prepare ({}, 48000.0f);
    graph.process ({ .sampleRate = 48000, .numSamples = 996 });
    EXPECT_TRUE (probe.starts.front());

    probe.lengths.clear();
    probe.starts.clear();
    graph.process ({ .sampleRate = 48000, .numSamples = 0 });
    graph.process ({ .sampleRate = 48000, .numSamples = 300 });

    // After 996 frames the ring stands at 996 - 7 * 128 = 100 and the parameter block has 4 frames
    // left. The next 300 are cut after those 4, then after 24 at the end of the ring, then into
    // 128, 128 and the remaining 16. The empty block adds no chunk.
    EXPECT_THAT (probe.lengths, ElementsAre (4, 24, 128, 128, 16));
    EXPECT_THAT (probe.starts, ElementsAre (false, true, false, false, false));
    EXPECT_EQ (probe.positions.back(), PositionInfo());
}

TEST (AudioGraph, AdvancesThePositionFromChunkToChunk)
{
    for (const auto propagateHostTime : { false, true })
    {
        Probe probe;
        AudioGraph graph ({ 100, 1000, propagateHostTime, false });
        graph.getOutputNode().getInput().connect (probe.getOutput());
        graph.prepare ({}, 1000.0f);

        PositionInfo position;
        position.setTimeInSamples (7);
        position.setTimeInSeconds (2.0);
        position.setBpm (120.0);
        position.setPpqPosition (4.0);
        position.setHostTimeNs (5);
        position.setIsLooping (true);
        graph.process ({ .sampleRate = 1000, .numSamples = 250, .position = &position });

        // With a ring of 100, the third chunk starts 200 frames or 0.2 s into the block. That
        // turns 7 samples into 207, 2.0 s into 2.2 and, at two quarter notes per second, position
        // 4.0 into 4.4. Host time moves by 200 million nanoseconds only if asked to.
        const auto& last = probe.positions.at (2);
        EXPECT_EQ (probe.positions[0], position);
        EXPECT_EQ (*last.getTimeInSamples(), 207);
        EXPECT_DOUBLE_EQ (*last.getTimeInSeconds(), 2.2);
        EXPECT_DOUBLE_EQ (*last.getPpqPosition(), 4.4);
        EXPECT_EQ (*last.getHostTimeNs(), propagateHostTime ? 200'000'005u : 5u);
        EXPECT_TRUE (last.getIsLooping());
    }
}

TEST (AudioGraph, SumsConnectionsAndVisitsASharedNodeOnceExceptToResetIt)
{
    Diamond rig;
    rig.prepare();

    const Frames input (200, { 1.0f, -3.0f });
    EXPECT_EQ (rig.play (input, { .dispatchUiNow = true, .reset = true }),
               Frames (200, { 2.0f, -6.0f }));
    EXPECT_THAT (rig.top.lengths, ElementsAre (128, 72));
    EXPECT_EQ (rig.top.updates, 1);
    // The top is reached through the left and the right side, and a reset follows both ways, while
    // processing and updating visit it once.
    EXPECT_EQ (rig.top.resets, 2);
    EXPECT_THAT (rig.bottom.bandsSeen, ElementsAre (testing::FieldsAre (0.0f, 24000.0f)));
    EXPECT_THAT (rig.top.getConnections(),
                 ElementsAre (testing::FieldsAre (1, 0, &rig.graph.getMainInputNode())));

    // A block without frames still dispatches the display update.
    rig.play ({}, { .dispatchUiNow = true });
    EXPECT_EQ (rig.top.updates, 2);
}

TEST (AudioGraph, ACycleEndsEveryWalkAndDelaysByOneRing)
{
    Diamond rig;
    rig.top.getInput (0).connect (rig.left.getOutput());
    rig.prepare();

    const auto output = rig.playOnes (256, { .dispatchUiNow = true, .reset = true });
    // In the first ring the feedback is still silent, so both sides carry 1 and add up to 2. In
    // the second the top adds the 1 that the left side left behind, which doubles everything to 4.
    EXPECT_EQ (output[127].left, 2.0f);
    EXPECT_EQ (output[128].left, 4.0f);
    rig.graph.releaseResources();
}

TEST (AudioGraph, WidensMonoInputsAndFoldsAMonoOutput)
{
    GraphRig<std::array<Probe, 1>> rig;
    auto& sum = rig.subject[0];
    sum.getInput (0).connect (rig.graph.getMainInputNode().getOutput());
    sum.getInput (1).connect (rig.graph.getSidechainInputNode().getOutput());
    rig.graph.getOutputNode().getInput().connect (sum.getOutput());
    rig.prepare();

    float main = 1.0f, keyLeft = 10.0f, keyRight = 30.0f;
    const std::array<const float*, 2> key { &keyLeft, &keyRight };
    // One sidechain channel serves both sides: 10 is added to 1 and to 2.
    EXPECT_THAT (rig.play ({ { 1.0f, 2.0f } }, { .sidechain = std::span (key).first (1) }),
                 ElementsAre (Frame { 11.0f, 12.0f }));

    const std::array mono { &main };
    rig.graph.process (
        { .sampleRate = 48000, .numSamples = 1, .input = mono, .sidechain = key, .output = mono });
    // The mono input widens to 1 and 1, and the key adds 10 and 30. Folding 11 and 31 takes their
    // mean, 21, which lands in `main` because it is input and output at once.
    EXPECT_EQ (main, 21.0f);
}

TEST (AudioGraph, KeepsItsRateUntilReleasedAndRecoversFromAFailedPreparation)
{
    Diamond rig;
    rig.right.failsToPrepare = true;
    EXPECT_THROW (rig.prepare(), std::bad_alloc);
    EXPECT_EQ (rig.playOnes (10), Frames (10));

    rig.right.failsToPrepare = false;
    rig.graph.releaseResources();
    rig.graph.prepare ({}, 96000.0f);
    // This asks for 48000 Hz, but with no release in between the 96000 from the call before stays
    // in force.
    rig.prepare();

    EXPECT_EQ (*rig.top.display, 96000.0f);
    EXPECT_EQ (rig.playOnes (1).front().left, 2.0f);
}

// What goes wrong here is a use after free, which the sanitizers report.
TEST (AudioGraph, TheTimerDispatchesWhileAnotherThreadPreparesAndReleases)
{
    Diamond rig;
    std::atomic<bool> stop = false;

    std::thread host (
        [&]
        {
            while (! stop)
            {
                rig.prepare();
                std::this_thread::yield();
                rig.graph.releaseResources();
                std::this_thread::yield();
            }
        });

    // An EXPECT lets the test go on to stop and join the thread even if the wait fails. No audio
    // is processed here, so the updates come from the timer as the message loop runs.
    EXPECT_TRUE (pumpUntil ([&] { return rig.top.updates >= 3; }));
    stop = true;
    host.join();
}
} // namespace
} // namespace vtn
