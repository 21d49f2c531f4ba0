#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** A knob's track: a rectangle, open in the middle of its bottom edge, that runs clockwise. */
class SquareTrack
{
public:
    /** @param startX, endX the left and the right end of the gap in the bottom edge */
    SquareTrack (juce::Rectangle<float> frame, float startX, float endX);

    [[nodiscard]] juce::Path getPath() const { return getPathUpTo (1.0f); }

    /** The track from its start to a proportion of its length. */
    [[nodiscard]] juce::Path getPathUpTo (float proportion) const;

    [[nodiscard]] juce::Point<float> getPointAt (float proportion) const;

    struct Colours
    {
        juce::Colour unlit, lit, dot;
    };

    /** Draws the track one pixel wide, lit up to a small ringed dot at the proportion. */
    void draw (juce::Graphics&, float proportion, const Colours&) const;

private:
    std::array<juce::Point<float>, 6> points;
};
