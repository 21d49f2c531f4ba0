#pragma once

#include "presets/library/PresetBank.h"

#include <memory>
#include <vector>

struct PresetIndex;

/** "Factory" and "User", which always exist, then the other banks by name, with their pictures. */
[[nodiscard]] std::vector<std::shared_ptr<PresetBank>> listBanks (const PresetIndex&,
                                                                  const juce::File& root);
