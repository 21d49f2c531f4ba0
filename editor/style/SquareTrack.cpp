/*
 * Keeps a knob's track as six corner points and cuts it at a proportion of its length. The full
 * track, the point at a proportion and the drawing all rely on getPathUpTo, so the dot sits just
 * where the lit part ends.
 */
#include "editor/style/SquareTrack.h"

#include "editor/style/Drawing.h"

SquareTrack::SquareTrack (juce::Rectangle<float> frame, float startX, float endX)
    : points { juce::Point (startX, frame.getBottom()),
               frame.getBottomLeft(),
               frame.getTopLeft(),
               frame.getTopRight(),
               frame.getBottomRight(),
               juce::Point (endX, frame.getBottom()) }
{
}

juce::Path SquareTrack::getPathUpTo (float proportion) const
{
    auto length = 0.0f;

    for (size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].getDistanceFrom (points[i]);

    juce::Path path;
    path.startNewSubPath (points.front());

    auto remaining = proportion * length;

    // A 10 by 10 frame with a gap from 4 to 6 has a length of 38. At 0.5, 19 remain: 4 and 10 are
    // used up, and the last 5 end in the middle of the top edge. At 0 no line is added, and
    // getPointAt returns the start.
    for (size_t i = 1; i < points.size() && remaining > 0.0f; ++i)
    {
        const juce::Line segment (points[i - 1], points[i]);
        path.lineTo (remaining < segment.getLength() ? segment.getPointAlongLine (remaining)
                                                     : segment.getEnd());
        remaining -= segment.getLength();
    }

    return path;
}

juce::Point<float> SquareTrack::getPointAt (float proportion) const
{
    return getPathUpTo (proportion).getCurrentPosition();
}

void SquareTrack::draw (juce::Graphics& g, float proportion, const Colours& colours) const
{
    constexpr float dotDiameter = 2.0f;

    // The lit part goes over the unlit track, and the dot over both.
    drawing::stroke (g, getPath(), colours.unlit);
    drawing::stroke (g, getPathUpTo (proportion), colours.lit);

    juce::Path dot;
    dot.addEllipse (
        juce::Rectangle (dotDiameter, dotDiameter).withCentre (getPointAt (proportion)));

    g.setColour (colours.dot);
    g.fillPath (dot);
    drawing::stroke (g, dot, colours.lit);
}
