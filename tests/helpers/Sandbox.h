#pragma once

#include "tests/helpers/TemporaryFolder.h"

#include <juce_events/juce_events.h>

/** What a test or benchmark program runs in: the framework started, and a home folder of its own
    for code that cannot be handed an Environment, such as a built plug-in. */
class Sandbox
{
public:
    Sandbox();

private:
    TemporaryFolder home;
    std::optional<juce::ScopedJuceInitialiser_GUI> framework;
};
