/*
 * Checks that decoding artwork keeps a picture's size, colours and transparency, and that it copes
 * with cut or altered data, using one small picture stored as both PNG and JPEG.
 */
#include "presets/library/BankArtwork.h"

#include "tests/helpers/SourceFile.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock readPicture (const juce::String& extension)
{
    juce::MemoryBlock data;
    EXPECT_TRUE (
        getSourceFile ("tests/fixtures/artwork/two-colours." + extension).loadFileAsData (data));
    return data;
}

void expectNear (juce::Colour actual, juce::Colour expected)
{
    // JPEG is lossy, so its colours come back only roughly. Four steps of 255 allow for that.
    constexpr int tolerance = 4;
    EXPECT_NEAR (actual.getRed(), expected.getRed(), tolerance);
    EXPECT_NEAR (actual.getGreen(), expected.getGreen(), tolerance);
    EXPECT_NEAR (actual.getBlue(), expected.getBlue(), tolerance);
    EXPECT_NEAR (actual.getAlpha(), expected.getAlpha(), tolerance);
}

TEST (BankArtwork, KeepsSizeColoursAndTransparency)
{
    // JPEG has no transparency, so the corner that is half transparent in the PNG is opaque there.
    for (const auto& [extension, alpha] : { std::pair ("png", 0.5f), std::pair ("jpg", 1.0f) })
    {
        SCOPED_TRACE (extension);
        const auto image = decodeArtwork (readPicture (extension));

        ASSERT_TRUE (image.getBounds() == juce::Rectangle (32, 16));
        expectNear (image.getPixelAt (2, 13), juce::Colour (200, 100, 20));
        expectNear (image.getPixelAt (29, 2), juce::Colour (20, 100, 200).withAlpha (alpha));
    }
}

TEST (BankArtwork, SurvivesDamageAtEveryByte)
{
    for (const auto* extension : { "png", "jpg" })
    {
        const auto intact = readPicture (extension);
        EXPECT_FALSE (decodeArtwork ({ intact.getData(), 20 }).isValid());

        for (size_t position = 1; position < intact.getSize(); ++position)
        {
            // Cut or altered data may still decode, so the outcome is not checked. The test fails
            // only if decoding crashes, throws or sets off a sanitizer.
            std::ignore = decodeArtwork ({ intact.getData(), position });

            for (const auto damage : { '\x00', '\x11', '\xff' })
            {
                // A fresh copy for each value keeps the damage to a single byte.
                auto damaged = intact;
                damaged[position] = damage;
                std::ignore = decodeArtwork (damaged);
            }
        }
    }
}
} // namespace
