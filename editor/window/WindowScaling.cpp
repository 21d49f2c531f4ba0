#include "editor/window/WindowScaling.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float usableShareOfDisplayHeight = 0.85f;
constexpr float standardDpi = 96.0f;

// A scale that has been through the host's 0..1 range or a saved state may come back a hair too
// small. Rounding that down would cost a pixel, which is written back, and so on without end.
constexpr float roundingAllowanceInPixels = 0.01f;

int toWholePixels (float length)
{
    return static_cast<int> (length + roundingAllowanceInPixels);
}

float getUsableHeight (const juce::Displays::Display& display)
{
    return usableShareOfDisplayHeight * static_cast<float> (display.userArea.getHeight());
}
} // namespace

WindowScaling::WindowScaling (int widthAtScaleOne,
                              int heightAtScaleOne,
                              juce::Range<float> allowedScales)
    : baseWidth (static_cast<float> (widthAtScaleOne)),
      baseHeight (static_cast<float> (heightAtScaleOne)),
      scales (allowedScales)
{
}

juce::Rectangle<int> WindowScaling::getBoundsAt (float scale) const
{
    return { toWholePixels (baseWidth * scale), toWholePixels (baseHeight * scale) };
}

float WindowScaling::getScaleOfWidth (int width) const
{
    return scales.clipValue (static_cast<float> (width) / baseWidth);
}

float WindowScaling::getScaleToFit (juce::Rectangle<int> area) const
{
    return std::min (static_cast<float> (area.getWidth()) / baseWidth,
                     static_cast<float> (area.getHeight()) / baseHeight);
}

float WindowScaling::getLargestInitialScale (const juce::Displays::Display& display) const
{
    const auto factor = std::max (1.0f, static_cast<float> (display.dpi) / standardDpi);

    return getScaleToFit (
        { toWholePixels (static_cast<float> (display.userArea.getWidth()) / factor),
          toWholePixels (getUsableHeight (display) / factor) });
}

void WindowScaling::constrain (juce::ComponentBoundsConstrainer& constrainer,
                               const juce::Displays::Display* display) const
{
    const auto smallest = getBoundsAt (scales.getStart());
    auto largest = getBoundsAt (scales.getEnd());

    if (display != nullptr)
        largest = largest.getIntersection (
            { display->userArea.getWidth(), toWholePixels (getUsableHeight (*display)) });

    // The constrainer must not be given a maximum below its minimum.
    largest = largest.getUnion (smallest);

    constrainer.setSizeLimits (smallest.getWidth(), smallest.getHeight(), largest.getWidth(),
                               largest.getHeight());
    constrainer.setFixedAspectRatio (static_cast<double> (baseWidth)
                                     / static_cast<double> (baseHeight));
}
