#pragma once

#include <memory>
#include <vector>

namespace juce
{
class Component;
class RangedAudioParameter;
class String;
} // namespace juce

struct VerdantineContext;

namespace vtn
{
/** Parameters on their way to the processor, which will own them. */
using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

/** A page belongs to whoever asked for it. The pointer carries its own deleter, so the engine can
    hand a page on without knowing what a component is.
*/
using ParameterPage = std::shared_ptr<juce::Component>;

/** The root of everything that holds parameters or maps them onto an effect.

    These calls are made while the processor is built, never on the audio thread.
*/
class ProcessorParametersBase
{
public:
    virtual ~ProcessorParametersBase() = default;

    /** Called by the constructor of each node that is given this object. */
    virtual void createParameters (const juce::String& /*nodeName*/) {}

    virtual void collectParameters (ParameterList& list) { addParameters (list); }

    /** Hands this object's own parameters over to the list. */
    virtual void addParameters (ParameterList&) {}
};
} // namespace vtn
