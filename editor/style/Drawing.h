#pragma once

#include <juce_graphics/juce_graphics.h>

#include <initializer_list>

/** The shapes and opacities that give the controls their common look. */
namespace drawing
{
/** Opacity of the filled face of a control. */
inline constexpr float faceAlpha = 0.66f;

/** Opacity of whatever is inactive or disabled. */
inline constexpr float dimmedAlpha = 0.5f;

[[nodiscard]] constexpr float alphaFor (bool isActive) noexcept
{
    return isActive ? 1.0f : dimmedAlpha;
}

/** The centre of the pixel that holds the coordinate, where a one-pixel line is sharp. */
[[nodiscard]] float pixelCentre (float coordinate) noexcept;

/** An open path of straight lines through the points. */
[[nodiscard]] juce::Path polyline (std::initializer_list<juce::Point<float>> points);

/** Strokes with mitred joints and butt ends. */
void stroke (juce::Graphics&, const juce::Path&, juce::Colour, float thickness = 1.0f);

/** A bracket along the frame's top and one along its bottom, whose arms end at the given heights.
 */
[[nodiscard]] juce::Path
capBrackets (juce::Rectangle<float> frame, float upperArmsEndY, float lowerArmsEndY);

/** The top and bottom quarters of a one-pixel frame just inside a control of this size. */
[[nodiscard]] juce::Path cornerBrackets (int width, int height);

/** "[" and "]" along the frame's left and right edges. */
[[nodiscard]] juce::Path sideBrackets (juce::Rectangle<float> frame, float armLength);

/** A square of side brackets centred in a control of this size, with a dot in it when on. */
void drawBracketSwitch (juce::Graphics&,
                        int width,
                        int height,
                        bool isOn,
                        juce::Colour bracketColour,
                        juce::Colour dotColour);

/** Fills a control's face, leaving the outer half of its top and left frame lines clear. */
void fillFace (juce::Graphics&, int width, int height, juce::Colour);

/** How far the glow around the lit part of a fader reaches. */
inline constexpr float glowRadius = 10.0f;

/** Fills the area with a colour that fades from full at `source` to nothing at `edge`. */
void fillGlow (juce::Graphics&,
               juce::Rectangle<float> area,
               juce::Colour,
               juce::Point<float> source,
               juce::Point<float> edge,
               bool isRadial);
} // namespace drawing
