#pragma once

#include "presets/factory/FactorySyncResult.h"

#include <optional>
#include <system_error>

struct SyncFailure
{
    SyncCode code;
    juce::String step;
    juce::File path;
    juce::String detail;
    std::error_code systemError {};
};

/** What a step of the installation returns: nothing when it went well. */
using StepFailure = std::optional<SyncFailure>;

namespace syncStep
{
constexpr auto probe = "probe";
constexpr auto payload = "payload";
constexpr auto migrate = "migrate";
constexpr auto copy = "copy";
constexpr auto stamp = "stamp";
constexpr auto unexpected = "unexpected";
} // namespace syncStep
