#pragma once

#include "dsp/graph/NamedNode.h"
#include "dsp/meters/ChannelCombine.h"
#include "dsp/meters/DisplayPair.h"
#include "dsp/primitives/DelayLine.h"

namespace vtn
{
using DisplayList = std::vector<std::unique_ptr<DisplayPair>>;

/** A meter's adapter. As it stands it has no parameters and changes nothing. */
class MeterParameters
{
public:
    virtual ~MeterParameters() = default;

    virtual void createParameters (const juce::String& /*nodeName*/) {}
    virtual void addParameters (ParameterList&) {}

    /** Audio thread, at the start of each parameter block. */
    virtual void fillDisplayParameters (DisplayList&) {}

    [[nodiscard]] virtual ParameterPage createParameterPage (VerdantineContext&) { return {}; }
};

/** A node that hands each input on unchanged and records its level in a pair of histories. */
class AudioMeter : public NamedNode<MeterParameters>
{
public:
    struct Options
    {
        int numPorts = 1;

        /** Delays what is measured, not what is heard. */
        std::size_t delaySamples = 0;
        int displayCapacity = 1, displayDecimation = 1;
    };

    /** Measures one port. Audio thread; never allocates. */
    class Algorithm
    {
    public:
        virtual ~Algorithm() = default;

        virtual void setSampleRate (float sampleRate) = 0;
        virtual void reset() = 0;
        virtual void process (std::span<const Frame> frames, DisplayPair& display) = 0;
    };

    /** The history of a channel (0 is left) of port `display + band`. It lives as long as the
        meter, and any thread may ask for it and read it.
    */
    [[nodiscard]] const DisplayChannelDB*
    getDisplayChannel (int display, int band, int channel) const noexcept;

    [[nodiscard]] ParameterPage createParameterPage (VerdantineContext&) override;

    /** Never null. A new one takes effect when the meter is next prepared. */
    ChannelCombine channelCombine = applyIdentity;

protected:
    AudioMeter (const char* nameOfKind,
                const juce::String& nodeName,
                const Options&,
                std::shared_ptr<MeterParameters>);

private:
    struct Port
    {
        std::unique_ptr<Algorithm> algorithm;
        DelayLine delay;
    };

    [[nodiscard]] virtual std::unique_ptr<Algorithm> createAlgorithm() const = 0;

    void prepareAlgorithm (const Preparation&) final;
    void resetAlgorithm() final;
    void releaseAlgorithm() final;
    void processBlock (const Chunk&) final;

    void refreshDisplayParameters();
    void setSampleRate (float newSampleRate);
    [[nodiscard]] std::span<const Frame> delayAndCombine (std::span<const Frame>, DelayLine&);

    std::size_t delaySamples;
    DisplayList displays;
    std::vector<Port> ports;
    std::vector<Frame> scratch;
    ChannelCombine preparedCombine = applyIdentity;
    float sampleRate = 0.0f;
};
} // namespace vtn
