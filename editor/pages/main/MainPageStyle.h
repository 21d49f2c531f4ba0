#pragma once

/** What the groups of controls on the main page have in common. Heights are for scale 1. */
namespace mainPageStyle
{
/** How strongly the texts of scales and of fader ends stand out from the background. */
inline constexpr float scaleTextStrength = 0.75f;

inline constexpr float switchFontHeight = 13.0f;
inline constexpr float valueFontHeight = 14.0f;
} // namespace mainPageStyle
