#pragma once

#include <juce_core/juce_core.h>

/** Calls one member function of every listener. */
template <typename Listener, typename Callback, typename... Arguments>
void notifyAll (juce::ListenerList<Listener>& listeners, Callback callback, Arguments&... arguments)
{
    listeners.call ([&] (Listener& listener) { (listener.*callback) (arguments...); });
}
