#pragma once

#include <juce_events/juce_events.h>

class ManagedTimerSource;

/** Something that polls on the editor's tick, for as long as it lives. Message thread only. */
class ManagedTimer
{
public:
    /** The source must outlive the timer. With a null source the timer never ticks. */
    explicit ManagedTimer (ManagedTimerSource* timerSource);
    virtual ~ManagedTimer();

    virtual void managedTimerCallback() = 0;

private:
    ManagedTimerSource* source;

    JUCE_DECLARE_NON_COPYABLE (ManagedTimer)
};

/** The one framework timer behind all the polling widgets of an editor. Message thread only. */
class ManagedTimerSource : public juce::Timer
{
public:
    /** With a frequency of 0 it only ticks when timerCallback is called by hand. */
    explicit ManagedTimerSource (int frequencyHz);
    ~ManagedTimerSource() override;

    /** Calls every timer, in no particular order. A callback may create and destroy timers. */
    void timerCallback() override;

private:
    friend class ManagedTimer;

    juce::ListenerList<ManagedTimer> timers;

    JUCE_DECLARE_NON_COPYABLE (ManagedTimerSource)
};
