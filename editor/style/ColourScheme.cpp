/*
 * Builds the fixed colour schemes and hands them out by index. Each make function names its base
 * colours, derives most roles from them and passes the result through completed(), which adds the
 * shared roles and the status colours. The status colours come from the scheme's own accents:
 * these are sorted by hue into a wheel, sampled at a wanted hue, then held within limits of
 * lightness and chroma. The accents must therefore be set before completed() runs.
 */
#include "editor/style/ColourScheme.h"

#include "editor/style/LchColour.h"

#include <algorithm>
#include <array>

namespace
{
using juce::Colour;
namespace Colours = juce::Colours;

constexpr double fullTurn = 360.0;

/** A scheme's three accents, in order of hue. */
using HuePalette = std::array<LchColour, 3>;

// Sorting by hue is what lets samplePaletteAtHue() find neighbours by walking forwards. Two
// accents may share a hue, as when a scheme uses one colour for both secondaryAccent and waveform.
HuePalette buildHuePalette (const ColourScheme& scheme)
{
    HuePalette palette { colourToLch (scheme.accent), colourToLch (scheme.secondaryAccent),
                         colourToLch (scheme.waveform) };

    std::ranges::sort (palette, {}, &LchColour::hue);
    return palette;
}

/** A colour of this hue, with the lightness and chroma of its two neighbours on the wheel blended.
 */
Colour samplePaletteAtHue (const HuePalette& palette, double hue)
{
    // A hue before the first accent is moved a full turn on, so that it lies beyond the last. With
    // accents at 40, 150 and 250, a hue of 10 becomes 370, between 250 and the 40 of the next
    // turn.
    const auto position = hue < palette.front().hue ? hue + fullTurn : hue;

    size_t index = 0;

    // Stops at the last accent whose hue is below the position, or at the first accent if there is
    // none. The bound on index keeps the look ahead inside the palette.
    while (index + 1 < palette.size() && palette[index + 1].hue < position)
        ++index;

    const auto wraps = index + 1 == palette.size();
    const auto& from = palette[index];
    const auto& to = wraps ? palette.front() : palette[index + 1];
    // Across the end of the wheel the difference is negative until a full turn is added: from 250
    // to 40 gives 150, and position 370 then has a proportion of 120 / 150 = 0.8.
    const auto span = to.hue - from.hue + (wraps ? fullTurn : 0.0);
    // The span is zero when the first two accents share a hue and exactly that hue is asked for.
    // The first accent is then taken as it is, instead of dividing by zero.
    const auto proportion = span > 0.0 ? (position - from.hue) / span : 0.0;

    // Takes the hue as it was passed in, since position may exceed a full turn.
    return lchToColour ({ juce::jmap (proportion, from.lightness, to.lightness),
                          juce::jmap (proportion, from.chroma, to.chroma), hue });
}

/** Green, yellow and red that belong with the scheme's accents, yet stay vivid and legible. */
void buildStatusColours (ColourScheme& scheme)
{
    constexpr double goodHue = 140.0, warningHue = 70.0, errorHue = 40.0;
    // These bounds override the blend: a sample of lightness 80 and chroma 30 becomes 62 and 50,
    // and one of lightness 20 becomes 35. The hue is kept.
    constexpr double minimumLightness = 35.0, maximumLightness = 62.0, minimumChroma = 50.0;

    // The palette is built once, in the capture, and shared by the three calls below.
    const auto colourAt = [palette = buildHuePalette (scheme)] (double hue)
    {
        const auto sample = colourToLch (samplePaletteAtHue (palette, hue));

        return lchToColour ({ juce::jlimit (minimumLightness, maximumLightness, sample.lightness),
                              juce::jmax (minimumChroma, sample.chroma), hue });
    };

    scheme.statusGood = colourAt (goodHue);
    scheme.statusWarning = colourAt (warningHue);
    scheme.statusError = colourAt (errorHue);
}

/** Fills in the roles that follow from the others in the same way in every scheme. */
ColourScheme completed (ColourScheme scheme)
{
    // Works on its own copy and overwrites these roles, so a value that a make function gave them
    // would be lost.
    scheme.foregroundAlt = scheme.foreground;
    scheme.highlight = scheme.accent.withAlpha (0.2f);
    scheme.textEditorBackground = scheme.accent.withAlpha (0.1f);
    // Moves a tenth of the way to the accent: (26, 26, 26) with an accent of (0, 160, 176) gives
    // about (23, 39, 41).
    scheme.navBarBackground = scheme.background.interpolatedWith (scheme.accent, 0.1f);
    buildStatusColours (scheme);
    return scheme;
}

ColourScheme makeVerdantine()
{
    const Colour paper (250, 250, 247);
    const Colour brown (88, 66, 58);
    const Colour rust (196, 78, 40);
    const Colour lime (107, 177, 36);
    const Colour navy (31, 90, 125);
    // darker() divides each channel by 1 plus the amount, here 1.375, which gives about (20, 100,
    // 59). The roles below that darken deepTeal again go down from there.
    const auto deepTeal = Colour (28, 138, 82).darker (0.375f);

    // Designated initialisers must follow the order in which ColourScheme declares its fields. A
    // role left out stays transparent black unless completed() fills it, so a new role belongs
    // either in every make function or there.
    return completed ({ .background = paper,
                        .foreground = brown,
                        .accent = rust,
                        .secondaryAccent = deepTeal,
                        .waveform = deepTeal,
                        .text = brown,
                        .subtleFill = brown.withAlpha (0.0f),
                        .waveformFill = brown.withAlpha (0.2f),
                        .panelBackground = paper.interpolatedWith (brown, 0.05f),
                        .meterClip = rust,
                        .meterTop = rust,
                        .meterMiddle = lime,
                        .meterBottom = deepTeal.darker (0.375f),
                        .meterStyle1 = deepTeal,
                        .meterStyle2 = rust,
                        .meterStyle3 = navy,
                        .extra1 = navy,
                        .extra2 = rust,
                        .extra3 = deepTeal.darker (0.375f),
                        .extra4 = navy,
                        .extra5 = lime,
                        .backgroundShade1 = paper.brighter (0.4f),
                        .backgroundShade2 = paper.brighter (0.8f),
                        .backgroundShade3 = Colours::white });
}

ColourScheme makeModern()
{
    const Colour charcoal (26, 26, 26);
    const Colour silver (193, 193, 193);
    const Colour cyan (0, 160, 176);
    const Colour gold (237, 201, 81);
    const Colour orange (235, 104, 65);

    // The three accents differ in hue here, so each has its own place on the wheel for the status
    // colours.
    return completed ({ .background = charcoal,
                        .foreground = silver,
                        .accent = cyan,
                        .secondaryAccent = gold,
                        .waveform = orange,
                        .text = silver,
                        .subtleFill = silver.withAlpha (0.015f),
                        .waveformFill = silver.withAlpha (0.4f),
                        .panelBackground = charcoal.interpolatedWith (silver, 0.3f),
                        .meterClip = gold.brighter (0.8f),
                        .meterTop = gold,
                        .meterMiddle = cyan,
                        .meterBottom = cyan.darker (2.0f),
                        .meterStyle1 = cyan,
                        .meterStyle2 = gold,
                        .meterStyle3 = orange,
                        .extra1 = gold,
                        .extra2 = Colours::red,
                        .extra3 = Colours::green,
                        .extra4 = Colours::blue,
                        .extra5 = Colours::yellow,
                        .backgroundShade1 = charcoal.darker (0.3f),
                        .backgroundShade2 = charcoal.darker (0.6f),
                        .backgroundShade3 = Colours::black });
}

ColourScheme makeTwinTurbo()
{
    const Colour black (0, 0, 0);
    const Colour mint (120, 217, 206);
    const Colour mist (222, 234, 232);
    const Colour frost (249, 246, 255);
    const Colour lilac (180, 157, 215);
    const Colour violet (160, 102, 202);

    // Darkening scales the channels, and black has only zeros, so the three background shades are
    // all black in this scheme.
    return completed ({ .background = black,
                        .foreground = mint,
                        .accent = mint,
                        .secondaryAccent = mist,
                        .waveform = frost,
                        .text = mist,
                        .subtleFill = mint.withAlpha (0.15f),
                        .waveformFill = mint.withAlpha (0.4f),
                        .panelBackground = black.interpolatedWith (mint, 0.3f),
                        .meterClip = frost,
                        .meterTop = frost,
                        .meterMiddle = lilac,
                        .meterBottom = violet,
                        .meterStyle1 = lilac,
                        .meterStyle2 = frost,
                        .meterStyle3 = mint,
                        .extra1 = violet,
                        .extra2 = Colours::red,
                        .extra3 = Colours::green,
                        .extra4 = Colours::blue,
                        .extra5 = Colours::yellow,
                        .backgroundShade1 = black.darker (0.4f),
                        .backgroundShade2 = black.darker (0.6f),
                        .backgroundShade3 = black });
}
} // namespace

ColourScheme ColourScheme::withIndex (int index)
{
    // Built on the first call, which the language makes thread-safe, and kept from then on. The
    // position in the array is the index that callers pass, so reordering it changes what a stored
    // index means.
    static const std::array<ColourScheme, count> schemes { makeVerdantine(), makeModern(),
                                                           makeTwinTurbo() };

    // Clamps before the cast, so -1 gives the first scheme rather than a huge index, and 7 gives
    // the last. The caller gets a copy.
    return schemes[static_cast<size_t> (juce::jlimit (0, count - 1, index))];
}
