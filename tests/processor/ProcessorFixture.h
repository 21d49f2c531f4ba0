/*
 * Gives processor tests a processor in temporary folders, shorthand for the calls a host makes, a
 * listener that records what the processor announces, and repeatable test sound. Tests name
 * parameters by identifier and use plain values, which the fixture converts to the normalised
 * range that hosts use. State travels as a memory block from save to restore, and JSON text can be
 * restored the same way. A test that plays audio calls prepare first, since the fixture only
 * constructs the processor.
 */
#pragma once

#include "processor/PellucidorProcessor.h"
#include "support/Json.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gmock/gmock.h>

/** Writes down what a processor tells its host and its editor. One thread at a time. */
class ProcessorSpy final : private juce::AudioProcessorListener, private juce::ActionListener
{
public:
    /* Registers for host notices and action messages alike. The processor is held by reference and
       must outlive the spy, whose destructor unregisters from it. */
    explicit ProcessorSpy (VerdantineAudioProcessor& toWatch) : processor (toWatch)
    {
        processor.addListener (this);
        processor.addActionListener (this);
    }

    ~ProcessorSpy() override
    {
        processor.removeActionListener (this);
        processor.removeListener (this);
    }

    /** "begin", "set" and "end", in the order in which the host heard them of a parameter. */
    [[nodiscard]] juce::String heardOf (const juce::AudioProcessorParameter& parameter)
    {
        /* Looking up a parameter that was never heard of adds an empty entry and returns an empty
           string, which is why this method is not const. A full gesture reads "begin set end". */
        return edits[parameter.getParameterIndex()].trimEnd();
    }

    [[nodiscard]] bool hasReceived (const juce::String& message) const
    {
        return std::ranges::count (messages, message) > 0;
    }

    std::vector<ChangeDetails> displayUpdates;
    std::vector<juce::String> messages;

private:
    using Processor = juce::AudioProcessor;

    void audioProcessorParameterChangeGestureBegin (Processor*, int index) override
    {
        edits[index] << "begin ";
    }

    void audioProcessorParameterChanged (Processor*, int index, float) override
    {
        edits[index] << "set ";
    }

    void audioProcessorParameterChangeGestureEnd (Processor*, int index) override
    {
        edits[index] << "end ";
    }

    void audioProcessorChanged (Processor*, const ChangeDetails& details) override
    {
        displayUpdates.push_back (details);
    }

    void actionListenerCallback (const juce::String& message) override
    {
        messages.push_back (message);
    }

    VerdantineAudioProcessor& processor;
    std::map<int, juce::String> edits;
};

/** A processor in folders of its own, and the calls that a host makes of it. */
template <typename Processor>
class ProcessorFixture : public testing::Test
{
protected:
    /** What a trip through a skewed range may do to a plain value. */
    static constexpr float tolerance = 1.0e-3f;

    /* An unknown identifier throws, so a misspelt name fails the test instead of reading some
       default. */
    [[nodiscard]] VerdantineParameter& parameter (const juce::String& identifier)
    {
        if (auto* found = findParameterById (processor.getParameters(), identifier))
            return *found;

        throw std::invalid_argument (identifier.toStdString());
    }

    [[nodiscard]] float get (const juce::String& identifier)
    {
        return parameter (identifier).get();
    }

    void set (const juce::String& identifier, float plain)
    {
        auto& target = parameter (identifier);
        /* The host is notified as for a change from the editor, but without a begin or end of
           gesture. */
        target.setValueNotifyingHost (target.convertTo0to1 (plain));
    }

    [[nodiscard]] juce::MemoryBlock save()
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    [[nodiscard]] juce::var saveParsed() { return JsonDocument::parse (save()).getRoot(); }

    void restore (const juce::MemoryBlock& chunk)
    {
        processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
    }

    void restore (const juce::String& text)
    {
        /* The byte count leaves out the terminating null, so the parser sees the text alone. */
        restore (juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
    }

    void prepare (double sampleRate, int mainChannels = 2, int sidechainChannels = 2)
    {
        const auto main = juce::AudioChannelSet::canonicalChannelSet (mainChannels);
        const auto key = juce::AudioChannelSet::canonicalChannelSet (sidechainChannels);
        /* The layout must be settled before prepareToPlay. If it is refused, the assertion returns
           from here and the processor stays unprepared. */
        ASSERT_TRUE (processor.setBusesLayout ({ { main, key }, { main } }));

        constexpr int announcedBlockSize = 512;
        /* prepareToPlay does not itself store the rate and block size that the base class reports,
           so they are set first, as a host wrapper does. */
        processor.setRateAndBufferSizeDetails (sampleRate, announcedBlockSize);
        processor.prepareToPlay (sampleRate, announcedBlockSize);
    }

    /* Declared before the processor because its environment is needed to construct it, and because
       members are destroyed in reverse order, so the folder outlasts the processor. */
    TemporaryFolder folder;
    Processor processor { folder.getEnvironment() };
};

using PellucidorFixture = ProcessorFixture<PellucidorProcessor>;

/** The channel counts of a layout that the plug-in accepts. */
struct ChannelLayout
{
    int main;
    int sidechain;
};

inline constexpr std::array<ChannelLayout, 3> acceptedLayouts { { { 1, 1 }, { 2, 1 }, { 2, 2 } } };

/** Bursts of noise that die away, different on every channel and the same on every call. */
[[nodiscard]] inline juce::AudioBuffer<float> makeBursts (int numChannels, int numSamples)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        /* Seeding by channel number makes channels differ while repeating the same noise on each
           call. */
        juce::Random random (channel + 1);
        /* Bursts restart every 3000, 3700, 4400 samples and so on, so the channels drift apart.
           With a decay constant of 500 samples, channel 0 falls to exp(-6), about 0.0025 of its
           level, before the next burst. */
        const auto period = 3000 + 700 * channel;

        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i,
                              (random.nextFloat() - 0.5f)
                                  * std::exp (static_cast<float> (i % period) / -500.0f));
    }

    return buffer;
}
