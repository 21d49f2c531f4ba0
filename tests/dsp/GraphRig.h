/*
 * Wraps a subject in an audio graph so that a test can send frames through it and compare what
 * comes back. The rig wires a single node between the graph's main input and its output, and
 * leaves other subjects to the test. The graph has to be prepared before it plays. Nodes keep
 * their state from one play to the next, so the order of the calls in a test matters.
 */
#pragma once

#include "dsp/graph/AudioEffect.h"
#include "dsp/graph/AudioGraph.h"
#include "dsp/graph/AudioTransform.h"

namespace vtn
{
using Frames = std::vector<Frame>;

inline void PrintTo (Frame frame, std::ostream* stream)
{
    *stream << '(' << frame.left << ", " << frame.right << ')';
}

/** An adapter that hands an effect whatever the test has put into `record`. */
template <typename DspParameters, typename DspMeters>
struct RecordAdapter final : EffectParameters<DspParameters, DspMeters>
{
    void fillDspParameters (DspParameters& parameters, float, BandList) override
    {
        // Copies afresh on each call, so a test can change `record` between two plays.
        parameters = record;
    }

    DspParameters record {};
};

/** The nodes under test and a graph around them. */
template <typename Subject>
struct GraphRig
{
    template <typename... Arguments>
    explicit GraphRig (Arguments... arguments) : subject (arguments...)
    {
        if constexpr (std::derived_from<Subject, Node>)
        {
            // Every port hears the same main input, so a subject with two ports receives the
            // signal twice.
            for (int port = 0; port < subject.getNumInputs(); ++port)
                subject.getInput (static_cast<std::size_t> (port))
                    .connect (graph.getMainInputNode().getOutput());

            graph.getOutputNode().getInput().connect (subject.getOutput());
        }
    }

    void prepare() { graph.prepare ({ 48000.0f }, 48000.0f); }

    /** Plays the frames as one block, with whatever else `block` asks for. */
    Frames play (Frames frames, AudioGraph::Block block = {})
    {
        std::vector<float> left, right;

        for (const auto frame : frames)
        {
            left.push_back (frame.left);
            right.push_back (frame.right);
        }

        const std::array channels { left.data(), right.data() };
        block.sampleRate = block.sampleRate > 0 ? block.sampleRate : 48000;
        block.numSamples = frames.size();
        // Input and output share the same memory, so the graph overwrites `left` and `right`;
        // channels that the caller put into `block` are replaced.
        block.input = block.output = channels;
        graph.process (block);

        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = { left[i], right[i] };

        return frames;
    }

    Frames playOnes (std::size_t numFrames, const AudioGraph::Block& block = {})
    {
        return play (Frames (numFrames, Frame::both (1.0f)), block);
    }

    Subject subject;
    AudioGraph graph {
        { .bufferLength = 128, .parameterBlockLength = 1024, .hasSidechain = true }
    };
};

/** The index of the first frame that is not silent. */
inline std::size_t firstSound (const Frames& frames)
{
    // If all frames are silent, the search stops at the end and the result equals the number of
    // frames.
    const auto found =
        std::ranges::find_if (frames, [] (Frame frame) { return frame != Frame {}; });
    return static_cast<std::size_t> (found - frames.begin());
}
} // namespace vtn
