/*
 * Stores disjoint ranges in ascending order by extending the last one or appending after it, which
 * lets contains() test a single candidate.
 */
#include "editor/style/CharacterCoverage.h"

#include <algorithm>

void CharacterCoverage::addRange (juce::juce_wchar first, juce::juce_wchar last)
{
    jassert (first <= last && (ranges.empty() || ranges.back().first <= first));

    // With 65 to 70 stored, 71 to 80 extends it; 66 to 68 changes nothing.
    if (! ranges.empty() && ranges.back().last + 1 >= first)
        ranges.back().last = std::max (ranges.back().last, last);
    else
        ranges.push_back ({ first, last });
}

bool CharacterCoverage::contains (juce::juce_wchar character) const noexcept
{
    const auto after =
        std::upper_bound (ranges.begin(), ranges.end(), character,
                          [] (auto c, const Range& range) { return c < range.first; });

    return after != ranges.begin() && character <= std::prev (after)->last;
}
