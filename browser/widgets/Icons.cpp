/*
 * Builds each icon as a path from lines, rectangles and arcs, with two local helpers for closed
 * polygons and for arcs. Every icon has its own coordinates, some around the origin and some from
 * a corner, so their sizes cannot be compared.
 */
#include "browser/widgets/Icons.h"

#include "editor/style/Drawing.h"

namespace
{
constexpr float eighthTurn = juce::MathConstants<float>::pi / 4.0f;

juce::Path polygon (std::initializer_list<juce::Point<float>> corners)
{
    auto path = drawing::polyline (corners);
    path.closeSubPath();
    return path;
}

/** Angles are in eighths of a turn, clockwise from the top. */
void addArc (juce::Path& path, juce::Point<float> centre, float radius, float from, float to)
{
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from * eighthTurn,
                        to * eighthTurn);
}
} // namespace

juce::Path icons::preset()
{
    juce::Path path;

    for (const auto& cap :
         { juce::Rectangle { 7.0f, 0.0f, 2.0f, 3.0f }, juce::Rectangle { 2.0f, 4.0f, 2.0f, 3.0f },
           juce::Rectangle { 6.0f, 8.0f, 2.0f, 3.0f } })
    {
        // Each line runs at the height of its cap's centre and is interrupted by it: the first, at
        // y = 1.5, goes from 0 to 7 and from 9 to 11.
        const auto y = cap.getCentreY();
        path.addPath (drawing::polyline ({ { 0.0f, y }, { cap.getX(), y } }));
        path.addRectangle (cap);
        path.addPath (drawing::polyline ({ { cap.getRight(), y }, { 11.0f, y } }));
    }

    return path;
}

juce::Path icons::category()
{
    juce::Path path;

    // Four squares of side 5 with a gap of 2, as they span -6 to -1 and 1 to 6.
    for (const auto y : { -6.0f, 1.0f })
        for (const auto x : { -6.0f, 1.0f })
            path.addRectangle (x, y, 5.0f, 5.0f);

    return path;
}

juce::Path icons::author()
{
    // The point where the arc begins, 3/8 of a turn from the top on a circle of radius 1 around
    // (0, -0.4): x = sin 135° = 0.7071, y = -0.4 + 0.7071 = 0.3071. Change the arc and these two
    // must follow.
    constexpr float neck = 0.70710677f;
    constexpr float shoulders = 0.30710679f;

    juce::Path path;
    path.addEllipse (-0.6f, -1.0f, 1.2f, 1.2f);
    path.startNewSubPath (neck, shoulders);
    // Shares its centre with the head, whose radius is 0.6, so a gap of 0.4 stays between head and
    // body.
    addArc (path, { 0.0f, -0.4f }, 1.0f, 3.0f, 5.0f);
    path.lineTo (-1.0f, shoulders);
    path.lineTo (-1.0f, 1.0f);
    path.lineTo (1.0f, 1.0f);
    path.lineTo (1.0f, shoulders);
    path.closeSubPath();
    return path;
}

juce::Path icons::tag()
{
    constexpr float radius = 0.4f;
    // 1 - radius * sqrt (2), which puts the rounded corners' arcs in contact with the slanted
    // edges, such as x + y = 1. It has to be recalculated if the radius changes.
    constexpr float lowerCorners = 0.43431455f;

    juce::Path path;
    path.startNewSubPath (0.6f, -1.0f);
    addArc (path, { 0.6f, -0.6f }, radius, 0.0f, 2.0f);
    path.lineTo (1.0f, 0.0f);
    addArc (path, { 0.0f, lowerCorners }, radius, 3.0f, 5.0f);
    addArc (path, { -lowerCorners, 0.0f }, radius, 5.0f, 7.0f);
    path.lineTo (0.0f, -1.0f);
    path.closeSubPath();
    path.addEllipse (0.2f, -0.6f, 0.4f, 0.4f);
    // With the even-odd rule the small circle is a hole when the path is filled.
    path.setUsingNonZeroWinding (false);
    return path;
}

juce::Path icons::bank()
{
    juce::Path path;

    for (const auto y : { 0.0f, 6.0f, 12.0f })
        path.addRectangle (0.0f, y, 15.0f, 3.0f);

    return path;
}

juce::Path icons::heart()
{
    return polygon ({ { 0, 2 }, { -2, 0 }, { -1, -1 }, { 0, 0 }, { 1, -1 }, { 2, 0 } });
}

juce::Path icons::asterisk()
{
    constexpr int numSpokes = 6;
    constexpr float halfWidth = 0.15f;
    // halfWidth * sqrt (3), the distance at which the edges of neighbouring spokes, 60° apart,
    // meet.
    constexpr float root = 0.25980762f;

    juce::Path path;
    path.startNewSubPath (root, -halfWidth);

    for (int spoke = 0; spoke < numSpokes; ++spoke)
    {
        const auto turn = juce::AffineTransform::rotation (
            juce::MathConstants<float>::twoPi * static_cast<float> (spoke) / numSpokes);

        // Three corners are enough for a spoke, because its last one is also the first of the
        // next. The last spoke ends at the starting point.
        for (const auto corner :
             { juce::Point { 1.0f, -halfWidth }, juce::Point { 1.0f, halfWidth },
               juce::Point { root, halfWidth } })
            path.lineTo (corner.transformedBy (turn));
    }

    path.closeSubPath();
    return path;
}

juce::Path icons::funnel()
{
    return polygon (
        { { -4, -5 }, { 4, -5 }, { 4, -3 }, { 1, 0 }, { 1, 3 }, { -1, 3 }, { -1, 0 }, { -4, -3 } });
}

juce::Path icons::magnifier()
{
    juce::Path path;
    path.addRectangle (0.0f, 0.0f, 2.0f, 2.0f);
    path.addPath (drawing::polyline ({ { 2, 2 }, { 3, 3 } }));
    path.addPath (drawing::polyline ({ { 1.0f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 1.0f } }));
    return path;
}

juce::Path icons::leftArrow()
{
    return polygon ({ { 0, 0 }, { 6, 4 }, { 6, -4 } });
}

juce::Path icons::rightArrow()
{
    // The left arrow mirrored, with its tip at the origin too.
    return polygon ({ { 0, 0 }, { -6, 4 }, { -6, -4 } });
}
