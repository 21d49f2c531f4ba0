#pragma once

#include "presets/factory/FactorySyncResult.h"

/** Names a failure, so that one the user has dismissed is not shown again. */
[[nodiscard]] juce::String makeAcknowledgementTag (const FactorySyncResult&);

/** What the user reads, one entry a line. */
[[nodiscard]] juce::StringArray makeSyncErrorMessage (const FactorySyncResult&);

/** What the user sends to support. Reads the log file, if there is one. */
[[nodiscard]] juce::String makeSyncErrorReport (const FactorySyncResult&);
