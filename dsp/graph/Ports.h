#pragma once

#include "dsp/primitives/Frame.h"

#include <span>
#include <vector>

namespace vtn
{
class Node;

/** A part of the spectrum, in Hz. */
struct Band
{
    float low = 0.0f, high = 0.0f;
};

/** The bands that a signal carries: a view of the storage of the node they start from, so that
    handing them downstream allocates nothing.
*/
using BandList = std::span<const Band>;

/** Where a node leaves its result. The buffer is empty unless the node is prepared. */
class Output
{
public:
    Output (Node& node, int position) : owner (&node), index (position) {}

    [[nodiscard]] Node& getOwner() const noexcept { return *owner; }
    [[nodiscard]] int getIndex() const noexcept { return index; }

    std::vector<Frame> buffer;

private:
    Node* owner;
    int index;
};

/** Carries the sum of the outputs connected to it, and silence when there is none. */
class Input
{
public:
    /** Only before the graph is prepared. Connecting an output twice changes nothing. */
    void connect (Output& output);

    [[nodiscard]] std::span<Output* const> getConnections() const noexcept { return connections; }

    /** A single source is read where it lies, without a copy. */
    [[nodiscard]] std::span<const Frame> getBuffer() const noexcept
    {
        return connections.size() == 1 ? connections.front()->buffer : sum;
    }

private:
    friend class Node;

    void sumConnections (std::size_t offset, std::size_t numFrames) noexcept;

    std::vector<Output*> connections;
    std::vector<Frame> sum;
};
} // namespace vtn
