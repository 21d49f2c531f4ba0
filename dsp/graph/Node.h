#pragma once

#include "dsp/graph/NodeBase.h"

#include <limits>

namespace vtn
{
/** A node with ports. Each walk covers the node and all that lies upstream, and ends on a cycle. */
class Node : public NodeBase
{
public:
    struct Connection
    {
        int inputIndex = 0, outputIndex = 0;
        const Node* source = nullptr;
    };

    Node (int numInputs, int numOutputs);

    [[nodiscard]] int getNumInputs() const noexcept { return static_cast<int> (inputs.size()); }
    [[nodiscard]] int getNumOutputs() const noexcept { return static_cast<int> (outputs.size()); }
    [[nodiscard]] Input& getInput (std::size_t index = 0) noexcept { return inputs[index]; }
    [[nodiscard]] Output& getOutput (std::size_t index = 0) noexcept { return outputs[index]; }
    [[nodiscard]] std::vector<Connection> getConnections() const;
    [[nodiscard]] bool isPrepared() const noexcept { return prepared; }

    /** The bands of the first input that has any, unless a node knows better. */
    [[nodiscard]] BandList getOutputBands (float) override { return bands; }

    /** Allocates, and may throw. A prepared node stays as it is until it has been released. */
    void prepare (const Preparation&);
    void releaseResources();

    /** Audio thread. A node is reset once for each path that leads to it. */
    void reset (std::size_t numFrames);

    /** Audio thread. A node is processed once in a pass, after its sources. */
    void process (const Chunk&);

    /** One thread at a time. A node is updated once in a frame, after its sources. */
    void updateUi (std::uint32_t frameId);

    /** Adds each node's parameters to the list, once in the node's life. */
    void initialiseParameters (ParameterList&);

protected:
    [[nodiscard]] BandList getBands() const noexcept { return bands; }

    /** One band from 0 Hz to half the rate, held by this node. */
    [[nodiscard]] BandList getFullBand (float sampleRate) noexcept;

private:
    static constexpr auto never = std::numeric_limits<std::uint32_t>::max();

    template <typename Function>
    void forEachSource (Function&&);

    std::vector<Input> inputs;
    std::vector<Output> outputs;
    Band fullBand;
    BandList bands;

    bool parametersInitialised = false, prepared = false, busy = false;
    std::uint32_t lastPassId = never;

    // The display walk runs beside the others and so has guards of its own.
    bool uiBusy = false;
    std::uint32_t lastFrameId = never;
};
} // namespace vtn
