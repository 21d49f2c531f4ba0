/*
 * Checks labels, icon buttons and path buttons that need no parameter of their own. Apart from the
 * label's font heights, the results are read from rendered images, by looking for the pixels that
 * a widget drew on a transparent background.
 */
#include "editor/widgets/FilledButton.h"
#include "editor/widgets/VerdantineExitButton.h"
#include "editor/widgets/VerdantineLabel.h"
#include "editor/widgets/VerdantinePathButton.h"
#include "tests/editor/widgets/WidgetFixture.h"
#include "tests/helpers/Screen.h"

namespace
{
using PlainWidgetTest = WidgetFixture;
using Bounds = juce::Rectangle<int>;

TEST_F (PlainWidgetTest, ALabelsFontFollowsTheScaleOnlyIfItHasOne)
{
    automate (scale, 2.0f);
    VerdantineLabel scaled ({}, "text", &scale), fixed ({}, "text", nullptr);
    fixed.setFont (juce::Font (11.0f));
    place (scaled, 100, 40);
    place (fixed, 100, 40);

    EXPECT_FLOAT_EQ (scaled.getFont().getHeight(), 30.0f);
    EXPECT_FLOAT_EQ (fixed.getFont().getHeight(), 11.0f);

    scaled.setFontHeight (14.0f);
    automate (scale, 1.5f);
    // The size has to differ from the last one, as JUCE calls resized only on a change. The height
    // set before is then scaled: 14 * 1.5 = 21.
    scaled.setSize (75, 30);
    EXPECT_FLOAT_EQ (scaled.getFont().getHeight(), 21.0f);
}

TEST_F (PlainWidgetTest, AnIconTakesTheTextColourOfEachSchemeAndTheFaceColourWhenLit)
{
    const std::string_view square =
        R"(<svg viewBox="0 0 8 8"><path d="M0 0H8V8H0Z" fill="#000000"/></svg>)";

    FilledButton button ("Icon", { square.data(), static_cast<int> (square.size()) }, &scale,
                         false);
    button.setFillOpacity (0.0f);
    place (button, 40, 20);

    // Scheme 0 comes back at the end, so an icon must be recoloured correctly from whatever colour
    // it had before.
    for (const auto scheme : { 0, 2, 1, 0 })
    {
        lookAndFeel.setColourScheme (scheme);

        for (const auto lit : { false, true })
        {
            button.setLit (lit);

            const auto image = render (button);
            const auto colour =
                lookAndFeel.findColour (lit ? VerdantineLookAndFeel::backgroundColourId
                                            : VerdantineLookAndFeel::textColourId);

            // The icon is 16 pixels square in a button of 40 by 20, hence (40 - 16) / 2 = 12 and
            // (20 - 16) / 2 = 2.
            EXPECT_EQ (findColour (image, image.getBounds(), colour), Bounds (12, 2, 16, 16));
            EXPECT_EQ (image.getPixelAt (4, 10).getAlpha(), lit ? 255 : 0);
        }
    }
}

TEST_F (PlainWidgetTest, ShapesKeepTheirScaledInset)
{
    const auto findInk = [] (juce::Component& widget)
    {
        const auto image = render (widget);
        juce::RectangleList<int> ink;
        // Leaves out faint edge pixels, which would widen the bounds.
        image.createSolidAreaMask (ink, 0.4f);
        return ink.getBounds();
    };

    automate (scale, 2.0f);

    juce::Path square;
    square.addRectangle (0, 0, 1, 1);
    VerdantineClosedPathButton shape (square, 5, &scale);
    VerdantineExitButton cross (2, &scale);
    place (shape, 60, 40);
    place (cross, 60, 40);

    // An inset of 5 at scale 2 leaves 40 by 20 of the 60 by 40, and the square keeps its
    // proportions: 20 by 20, centred. For the cross, an inset of 4 leaves a height of 32, and (60
    // - 32) / 2 = 14.
    EXPECT_EQ (findInk (shape), Bounds (20, 10, 20, 20).expanded (1)); // the outline's outer half
    EXPECT_EQ (findInk (cross), Bounds (14, 4, 32, 32));
}
} // namespace
