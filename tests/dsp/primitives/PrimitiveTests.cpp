/*
 * Compares two fast building blocks with slow, obvious counterparts: a sliding maximum with a full
 * search of its window, and a power of two with the library function.
 */
#include "dsp/primitives/Coefficients.h"
#include "dsp/primitives/SlidingMaximum.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <span>

namespace vtn
{
namespace
{
TEST (SlidingMaximum, AgreesWithASearchOfTheWindow)
{
    juce::Random random (1);
    SlidingMaximum maximum (145);

    for (const std::size_t length : { 145u, 1u, 2u, 7u, 144u })
    {
        maximum.setLength (length);
        // The leading zeros stand for the empty window after a change of length, so that the
        // search has enough values from the first push on.
        std::vector<float> values (length);

        // Noise with many ties, a falling ramp, and silence.
        for (int i = 0; i < 1500; ++i)
        {
            // From 700 on, the ramp falls from 500 to 0 at 1200. While it falls, the oldest value
            // is the maximum and expires with each push.
            values.push_back (
                static_cast<float> (i < 700 ? random.nextInt (200) : std::max (0, 1200 - i)));
            ASSERT_EQ (maximum.push (values.back()),
                       std::ranges::max (std::span (values).last (length)))
                << "length " << length << ", value " << i;
        }
    }
}

TEST (FastExp2, AgreesWithTheLibraryAndStaysFiniteBeyondItsRange)
{
    for (int i = -4000; i <= 4000; ++i)
    {
        const auto x = static_cast<float> (i) * 0.013f;
        ASSERT_NEAR (fastExp2 (x) / std::exp2 (static_cast<double> (x)), 1.0, 4.0e-7) << x;
    }

    EXPECT_EQ (fastExp2 (0.0f), 1.0f);
    // Far outside the range from -52 to 52 tested above, accuracy no longer counts, but the result
    // must not become infinite.
    EXPECT_NEAR (fastExp2 (-std::numeric_limits<float>::infinity()), 0.0f, 1.0e-37f);
    EXPECT_TRUE (std::isfinite (fastExp2 (1000.0f)));
}
} // namespace
} // namespace vtn
