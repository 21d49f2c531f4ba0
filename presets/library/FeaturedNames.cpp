/*
 * Holds names in lower case and lowers a name before looking it up, so both sides must go through
 * the same conversion.
 */
#include "presets/library/FeaturedNames.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/LineFile.h"

FeaturedNames::FeaturedNames (const std::vector<juce::String>& names)
{
    for (const auto& name : names)
        lowerCaseNames.insert (name.toLowerCase());
}

FeaturedNames FeaturedNames::readFrom (const juce::File& presetRoot)
{
    const auto lines = readLines (presetRoot.getChildFile (featuredFileName));
    // A file that can't be read gives an empty set, so contains() is then false for every name.
    return lines.has_value() ? FeaturedNames (*lines) : FeaturedNames();
}

bool FeaturedNames::contains (const juce::String& name) const
{
    return lowerCaseNames.contains (name.toLowerCase());
}
