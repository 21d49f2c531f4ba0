#pragma once

#include "dsp/graph/Node.h"

namespace vtn
{
/** A node with a name and a parameter adapter: what effects, transforms and meters share. */
template <typename Adapter>
class NamedNode : public Node
{
public:
    /** The kind's name stands in for an empty one. */
    [[nodiscard]] juce::String getName() const final { return name.isEmpty() ? kindName : name; }

protected:
    NamedNode (const char* nameOfKind,
               const juce::String& nodeName,
               int numInputs,
               int numOutputs,
               std::shared_ptr<Adapter> nodeAdapter)
        : Node (numInputs, numOutputs),
          kindName (nameOfKind),
          name (nodeName),
          adapter (std::move (nodeAdapter))
    {
        adapter->createParameters (name);
    }

    [[nodiscard]] const juce::String& getGivenName() const noexcept { return name; }
    [[nodiscard]] Adapter& getAdapter() const noexcept { return *adapter; }

private:
    void addParameters (ParameterList& list) final { adapter->addParameters (list); }

    juce::String kindName, name;
    std::shared_ptr<Adapter> adapter;
};
} // namespace vtn
