/*
 * Builds the bracket outlines of the controls as open paths and paints brackets, dots, faces and
 * glows into a graphics context. Each pair of brackets is two polylines joined in one path, so a
 * single stroke draws both halves. cornerBrackets and drawBracketSwitch inset their frames by half
 * a pixel, which puts one-pixel lines on pixel centres. The painting functions leave their last
 * colour or gradient set on the context.
 */
#include "editor/style/Drawing.h"

#include <cmath>

namespace drawing
{
// Rounds down, not towards zero, so 7.3 gives 7.5 and -0.2 gives -0.5.
float pixelCentre (float coordinate) noexcept
{
    return std::floor (coordinate) + 0.5f;
}

juce::Path polyline (std::initializer_list<juce::Point<float>> points)
{
    juce::Path path;

    for (const auto& point : points)
    {
        // Compares addresses, not values, so a later point equal to the first still adds a line.
        if (&point == points.begin())
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    }

    return path;
}

void stroke (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness));
}

juce::Path capBrackets (juce::Rectangle<float> frame, float upperArmsEndY, float lowerArmsEndY)
{
    const auto left = frame.getX();
    const auto right = frame.getRight();

    auto path = polyline ({ { left, upperArmsEndY },
                            frame.getTopLeft(),
                            frame.getTopRight(),
                            { right, upperArmsEndY } });
    path.addPath (polyline ({ { left, lowerArmsEndY },
                              frame.getBottomLeft(),
                              frame.getBottomRight(),
                              { right, lowerArmsEndY } }));
    return path;
}

juce::Path cornerBrackets (int width, int height)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();

    // At a height of 40 the arms end at 10.5 and 30.5.
    return capBrackets (bounds.reduced (0.5f), pixelCentre (0.25f * bounds.getHeight()),
                        pixelCentre (0.75f * bounds.getHeight()));
}

juce::Path sideBrackets (juce::Rectangle<float> frame, float armLength)
{
    const auto left = frame.withWidth (armLength);
    const auto right = left.withRightX (frame.getRight());

    auto path = polyline (
        { left.getTopRight(), left.getTopLeft(), left.getBottomLeft(), left.getBottomRight() });
    path.addPath (polyline ({ right.getTopLeft(), right.getTopRight(), right.getBottomRight(),
                              right.getBottomLeft() }));
    return path;
}

void drawBracketSwitch (juce::Graphics& g,
                        int width,
                        int height,
                        bool isOn,
                        juce::Colour bracketColour,
                        juce::Colour dotColour)
{
    constexpr auto dotProportion = 0.35f;
    constexpr auto armProportion = 0.3f;

    const auto bounds = juce::Rectangle (width, height);
    const auto side = juce::jmin (width, height);
    const auto square = bounds.withSizeKeepingCentre (side, side).toFloat();

    if (isOn)
    {
        const auto diameter = dotProportion * square.getWidth();
        // Centred on the unrounded bounds, because the square is centred in whole pixels and can
        // sit half a pixel off.
        g.setColour (dotColour);
        g.fillEllipse (bounds.toFloat().withSizeKeepingCentre (diameter, diameter));
    }

    // A side of 20 gives 6 whole pixels and an arm length of 5, which runs from 0.5 to 5.5 within
    // the square.
    const auto armPixels = std::floor (armProportion * square.getWidth() + 0.5f);
    stroke (g, sideBrackets (square.reduced (0.5f), armPixels - 1.0f), bracketColour);
}

void fillFace (juce::Graphics& g, int width, int height, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRect (juce::Rectangle (width, height).toFloat().translated (0.5f, 0.5f));
}

void fillGlow (juce::Graphics& g,
               juce::Rectangle<float> area,
               juce::Colour colour,
               juce::Point<float> source,
               juce::Point<float> edge,
               bool isRadial)
{
    if (colour.isTransparent())
        return;

    // The far end keeps the hue and loses only its opacity. For a radial glow, source is the
    // centre and edge sets the radius.
    g.setGradientFill ({ colour, source, colour.withAlpha (0.0f), edge, isRadial });
    g.fillRect (area);
}
} // namespace drawing
