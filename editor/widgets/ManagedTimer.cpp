/*
 * Lets many polling objects share one framework timer: each joins its source's listener list when
 * constructed and leaves it when destroyed, and a tick calls whoever is on the list.
 */
#include "editor/widgets/ManagedTimer.h"

#include <juce_audio_basics/juce_audio_basics.h>

ManagedTimer::ManagedTimer (ManagedTimerSource* timerSource) : source (timerSource)
{
    if (source != nullptr)
        source->timers.add (this);
}

ManagedTimer::~ManagedTimer()
{
    if (source != nullptr)
        source->timers.remove (this);
}

ManagedTimerSource::ManagedTimerSource (int frequencyHz)
{
    startTimerHz (frequencyHz);
}

ManagedTimerSource::~ManagedTimerSource()
{
    // Ends the ticks before the list they walk is destroyed.
    stopTimer();
}

void ManagedTimerSource::timerCallback()
{
    // Meters decay toward zero on the tick.
    const juce::ScopedNoDenormals noDenormals;

    timers.call ([] (ManagedTimer& timer) { timer.managedTimerCallback(); });
}
