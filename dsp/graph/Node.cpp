/*
 * Implements the walks that start at one node and recurse through its sources. A `busy` flag stops
 * a walk that meets itself on a cycle, and pass and frame numbers keep a shared source from
 * running twice. Preparation, release, reset, processing and parameter collection share that flag
 * and so must not overlap, whereas the display walk has its own. Buffers are sized in `prepare`,
 * which has to come before `process`.
 */
#include "dsp/graph/Node.h"

#include <algorithm>

namespace vtn
{
// The outputs are all made here, because inputs elsewhere keep pointers into this vector and later
// growth would break them.
Node::Node (int numInputs, int numOutputs) : inputs (static_cast<std::size_t> (numInputs))
{
    for (int index = 0; index < numOutputs; ++index)
        outputs.emplace_back (*this, index);
}

// Calls once per connection, so a node that feeds two inputs is met twice and the walks need their
// own guards.
template <typename Function>
void Node::forEachSource (Function&& function)
{
    for (auto& input : inputs)
        for (auto* source : input.connections)
            function (*source);
}

std::vector<Node::Connection> Node::getConnections() const
{
    std::vector<Connection> connections;

    for (std::size_t index = 0; index < inputs.size(); ++index)
        for (const auto* source : inputs[index].connections)
            connections.push_back (
                { static_cast<int> (index), source->getIndex(), &source->getOwner() });

    return connections;
}

// The view points into this node: at 48000 Hz it shows 0 to 24000 Hz, and a later call with
// another rate changes it for earlier holders too.
BandList Node::getFullBand (float sampleRate) noexcept
{
    fullBand = { 0.0f, 0.5f * sampleRate };
    return { &fullBand, 1 };
}

void Node::prepare (const Preparation& preparation)
{
    bands = getFullBand (preparation.sampleRate);

    if (prepared || busy)
        return;

    const juce::ScopedValueSetter guard (busy, true);
    prepareAlgorithm (preparation);

    // A lone source is read in place. With no source, the freshly sized sum stays zero and
    // provides the silence.
    for (auto& input : inputs)
        if (input.connections.size() != 1)
            input.sum.resize (preparation.bufferLength);

    forEachSource ([&] (Output& source) { source.getOwner().prepare (preparation); });

    for (auto& output : outputs)
        output.buffer.resize (preparation.bufferLength);

    lastPassId = never;
    // Set last, so that after an exception the next call tries this node again.
    prepared = true;
}

void Node::releaseResources()
{
    // An unprepared node walks on, since a preparation that threw leaves prepared ones upstream.
    if (busy)
        return;

    const juce::ScopedValueSetter guard (busy, true);

    if (std::exchange (prepared, false))
        releaseAlgorithm();

    for (auto& input : inputs)
        input.sum = std::vector<Frame>();

    forEachSource ([] (Output& source) { source.getOwner().releaseResources(); });

    for (auto& output : outputs)
        output.buffer = std::vector<Frame>();
}

void Node::reset (std::size_t numFrames)
{
    if (busy)
        return;

    const juce::ScopedValueSetter guard (busy, true);
    resetAlgorithm();

    forEachSource (
        [numFrames] (Output& source)
        {
            // The reader clears its sources' buffers. The smaller length covers an unprepared
            // source, whose buffer is empty.
            std::fill_n (source.buffer.begin(), std::min (numFrames, source.buffer.size()),
                         Frame {});
            source.getOwner().reset (numFrames);
        });
}

void Node::process (const Chunk& chunk)
{
    if (lastPassId == chunk.passId || busy)
        return;

    const juce::ScopedValueSetter guard (busy, true);
    BandList firstBands;

    for (auto& input : inputs)
    {
        for (const auto* source : input.connections)
        {
            source->getOwner().process (chunk);

            // Asked after the source has run, so the bands belong to this pass.
            if (firstBands.empty())
                firstBands = source->getOwner().getOutputBands (chunk.sampleRate);
        }

        if (input.connections.size() > 1)
            input.sumConnections (chunk.offset, chunk.numFrames);
    }

    // Stored before `processBlock`, which may read them through `getBands`.
    bands = firstBands;
    processBlock (chunk);
    lastPassId = chunk.passId;
}

void Node::updateUi (std::uint32_t frameId)
{
    if (lastFrameId == frameId || uiBusy)
        return;

    const juce::ScopedValueSetter guard (uiBusy, true);
    forEachSource ([frameId] (Output& source) { source.getOwner().updateUi (frameId); });
    updateUiState();
    lastFrameId = frameId;
}

void Node::initialiseParameters (ParameterList& list)
{
    if (parametersInitialised || busy)
        return;

    const juce::ScopedValueSetter guard (busy, true);
    // Sources go first, so upstream parameters come earlier in the list.
    forEachSource ([&] (Output& source) { source.getOwner().initialiseParameters (list); });
    addParameters (list);
    parametersInitialised = true;
}
} // namespace vtn
