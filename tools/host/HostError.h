#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

/** Something the host cannot do, in one line for its user. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& message) : runtime_error (message.toStdString()) {}
};
