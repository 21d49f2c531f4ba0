#pragma once

#include <juce_core/juce_core.h>

#include <unordered_set>
#include <vector>

/** The authors that the preset menu lists first. Case does not count. */
class FeaturedNames
{
public:
    FeaturedNames() = default;
    explicit FeaturedNames (const std::vector<juce::String>& names);

    /** From the file ".featured", one name a line. */
    [[nodiscard]] static FeaturedNames readFrom (const juce::File& presetRoot);

    [[nodiscard]] bool contains (const juce::String& name) const;

private:
    std::unordered_set<juce::String> lowerCaseNames;
};
