#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The characters that a font has, as sorted ranges. Built once, then read from any thread. */
class CharacterCoverage
{
public:
    /** Adds first to last, both included, in ascending order of first; ranges that touch merge. */
    void addRange (juce::juce_wchar first, juce::juce_wchar last);

    /** A binary search: a few comparisons, whatever the font. */
    [[nodiscard]] bool contains (juce::juce_wchar character) const noexcept;

    [[nodiscard]] bool isEmpty() const noexcept { return ranges.empty(); }

private:
    struct Range
    {
        juce::juce_wchar first, last;
    };

    std::vector<Range> ranges;
};
