/*
 * Checks that a column of names edited in place gives the same ranks and lookups as one built
 * afresh from the same names. A plain vector mirrors the random appends and erasures, and after
 * each step both columns are flattened to numbers and compared. The seed is fixed, so a failing
 * step can be reproduced.
 */
#include "presets/library/NameColumn.h"

#include <gtest/gtest.h>

namespace
{
/** Every rank, and what the lookup of each name finds. */
std::vector<std::int64_t> describe (const NameColumn& column, const juce::StringArray& pool)
{
    std::vector<std::int64_t> description { static_cast<std::int64_t> (column.countRanks()) };

    for (size_t position = 0; position < column.size(); ++position)
        description.push_back (column.rankAt (position));

    for (const auto& name : pool)
        description.push_back (column.find (name).has_value() ? std::int64_t { *column.find (name) }
                                                              : -1);

    return description;
}

TEST (NameColumn, ChangedInPlaceItRanksAsIfBuiltAnew)
{
    // Spellings of one name, names that the natural order holds equal, numbers, and the empty
    // name and the catch-all that rank last.
    const auto pool = juce::StringArray::fromTokens (
        "Kick|kick|KICK|Kick 2|Kick 10|Kick 02|Kick  2| Kick 2|Kick2|kick-2|Snare|snare 1|Pad|"
        "|no category|No Category|\xc3\xa9t\xc3\xa9|\xc3\x89T\xc3\x89|Zed",
        "|", "");

    for (const juce::String lastName : { "", "no category" })
    {
        juce::Random random (7);
        std::vector<juce::String> names;
        NameColumn column ({}, lastName);

        for (int step = 0; step < 600; ++step)
        {
            if (! names.empty() && random.nextInt (3) == 0)
            {
                const auto first =
                    static_cast<size_t> (random.nextInt (static_cast<int> (names.size())));
                // The range is half open and holds zero to two names, clamped to the end: with 5
                // names, first 4 and a draw of 2, last is 5 and not 6.
                const auto last =
                    std::min (names.size(), first + static_cast<size_t> (random.nextInt (3)));
                names.erase (names.begin() + static_cast<std::ptrdiff_t> (first),
                             names.begin() + static_cast<std::ptrdiff_t> (last));
                column.erase (first, last);
            }
            else
            {
                // Rebuilding from the bytes gives a string of its own, where a copy would share
                // the storage of the pool's entry.
                names.push_back (
                    juce::String::fromUTF8 (pool[random.nextInt (pool.size())].toRawUTF8()));
                column.append (names.back());
            }

            ASSERT_EQ (describe (column, pool), describe (NameColumn (names, lastName), pool))
                << "step " << step << " with " << lastName;
        }
    }
}
} // namespace
