/*
 * Converts between sRGB colours and lightness, chroma and hue by way of linear light, XYZ and
 * L*a*b*. colourToLch undoes the sRGB curve, multiplies by rgbToXyz, bends each component relative
 * to white, then turns a and b into a length and an angle. lchToColour takes the same steps
 * backwards. Alpha takes no part: it is not read on the way in and is 1 on the way out.
 */
#include "editor/style/LchColour.h"

#include <array>
#include <cmath>

namespace
{
using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Each entry is the sum of the matching row of rgbToXyz, so that white comes out with equal curved
// values and a chroma of about 0.
constexpr Vector white { 0.95047, 1.0, 1.08883 };

constexpr Matrix rgbToXyz { { { 0.4124564, 0.3575761, 0.1804375 },
                              { 0.2126729, 0.7151522, 0.072175 },
                              { 0.0193339, 0.119192, 0.9503041 } } };

constexpr Matrix xyzToRgb { { { 3.2404542, -1.5371385, -0.4985314 },
                              { -0.9692660, 1.8760108, 0.0415560 },
                              { 0.0556434, -0.2040259, 1.0572252 } } };

constexpr double labLinearLimit = 0.008856452;
constexpr double labLinearOffset = 16.0 / 116.0;

Vector multiply (const Matrix& matrix, const Vector& v)
{
    const auto dot = [&v] (const Vector& row)
    { return row[0] * v[0] + row[1] * v[1] + row[2] * v[2]; };

    return { dot (matrix[0]), dot (matrix[1]), dot (matrix[2]) };
}

double channelToLinear (juce::uint8 channel)
{
    const auto value = channel / 255.0;
    return value < 0.04045 ? value / 12.92 : std::pow ((value + 0.055) / 1.055, 2.4);
}

// Negative values, which colours outside the gamut produce, take the linear branch, so std::pow
// never gets a negative base; the clamp then makes them 0.
float linearToChannel (double linear)
{
    const auto value =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow (linear, 1.0 / 2.4) - 0.055;
    return static_cast<float> (juce::jlimit (0.0, 1.0, value));
}

// The two pieces meet at the limit, where both give about 0.2069, so the curve has no visible
// step.
double labCurve (double t)
{
    return t > labLinearLimit ? std::cbrt (t) : 7.787037 * t + labLinearOffset;
}

double inverseLabCurve (double t)
{
    const auto cube = t * t * t;
    return cube > labLinearLimit ? cube : (t - labLinearOffset) / 7.787;
}
} // namespace

LchColour colourToLch (juce::Colour colour)
{
    const auto [x, y, z] = multiply (rgbToXyz, { channelToLinear (colour.getRed()),
                                                 channelToLinear (colour.getGreen()),
                                                 channelToLinear (colour.getBlue()) });

    const auto curvedY = labCurve (y / white[1]);
    const auto a = 500.0 * (labCurve (x / white[0]) - curvedY);
    const auto b = 200.0 * (curvedY - labCurve (z / white[2]));
    const auto hue = juce::radiansToDegrees (std::atan2 (b, a));

    // std::atan2 gives -180 to 180 degrees; a negative angle moves up by a whole turn, so -90
    // becomes 270.
    return { 116.0 * curvedY - 16.0, std::hypot (a, b), hue < 0.0 ? hue + 360.0 : hue };
}

juce::Colour lchToColour (LchColour lch)
{
    const auto angle = juce::degreesToRadians (lch.hue);
    const auto curvedY = (lch.lightness + 16.0) / 116.0;
    const auto curvedX = curvedY + lch.chroma * std::cos (angle) / 500.0;
    const auto curvedZ = curvedY - lch.chroma * std::sin (angle) / 200.0;

    const auto [red, green, blue] = multiply (xyzToRgb, { white[0] * inverseLabCurve (curvedX),
                                                          white[1] * inverseLabCurve (curvedY),
                                                          white[2] * inverseLabCurve (curvedZ) });

    return juce::Colour::fromFloatRGBA (linearToChannel (red), linearToChannel (green),
                                        linearToChannel (blue), 1.0f);
}
