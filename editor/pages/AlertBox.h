#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Dims everything, then fills a box and its title bar in the component's colours. */
void paintAlertBox (juce::Graphics&,
                    const juce::Component&,
                    juce::Rectangle<int> box,
                    juce::Rectangle<int> titleBar);
