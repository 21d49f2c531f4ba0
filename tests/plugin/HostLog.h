/*
 * Collects a parameter's callbacks into a short string under a mutex, so they may arrive on a
 * different thread from the one that calls get().
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>
#include <string>

/** Writes down what the host is told about a parameter: "(" and ")" for a gesture, "v" for values.
 */
class HostLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit HostLog (juce::AudioProcessorParameter& parameterToWatch)
        : parameter (parameterToWatch)
    {
        parameter.addListener (this);
    }

    ~HostLog() override { parameter.removeListener (this); }

    [[nodiscard]] std::string get() const
    {
        const std::scoped_lock lock (mutex);
        return events;
    }

private:
    void parameterValueChanged (int, float) override { add ('v'); }
    void parameterGestureChanged (int, bool starting) override { add (starting ? '(' : ')'); }

    void add (char event)
    {
        const std::scoped_lock lock (mutex);

        /* Values in a row count once: a start, three values and an end read "(v)". */
        if (event != 'v' || ! events.ends_with ('v'))
            events += event;
    }

    /* Must outlive this object, whose destructor unregisters from it. */
    juce::AudioProcessorParameter& parameter;
    mutable std::mutex mutex;
    std::string events;
};
