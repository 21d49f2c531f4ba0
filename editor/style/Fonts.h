#pragma once

#include <juce_graphics/juce_graphics.h>

/** The embedded typefaces: Lato for text, Halcyra for values. Message thread only.

    A character that Lato lacks, in a preset's name say, is drawn from a font of the system that has
    it (see FallbackTypeface). Halcyra draws figures and units only, and never falls back.
*/
namespace fonts
{
/** The height of a default-constructed juce::Font. */
inline constexpr float defaultHeight = 14.0f;

/** Loads the typefaces, once, and keeps them until the framework shuts down.

    From then on every juce::Font, however it was made (`juce::Font (14.0f).italicised()` too), is
    drawn in an embedded typeface, whatever its name: the system's fonts fill in only characters.
   The framework asks only its default look-and-feel for typefaces, so this installs one: don't
   replace it. The look-and-feels and the functions below call this themselves.
*/
void install();

[[nodiscard]] juce::Font regular (float height);
[[nodiscard]] juce::Font bold (float height);
[[nodiscard]] juce::Font display (float height);

/** Halcyra for the names "Halcyra" and "Rododeve"; otherwise Lato in the given style, where
    "Narrow" stands for the hairline weight.
*/
[[nodiscard]] juce::Font
forName (const juce::String& typefaceName, const juce::String& style, float height);

enum class DisplayOutlines
{
    detailed,
    simplified
};

/** Which of Halcyra's two outline sets suits a screen with this scale factor. */
[[nodiscard]] DisplayOutlines chooseDisplayOutlines (double screenScale) noexcept;
} // namespace fonts
