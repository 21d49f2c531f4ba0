#include "BinaryData.h"
#include "benchmarks/main/Ratio.h"
#include "editor/style/Fonts.h"

#include <benchmark/benchmark.h>

namespace
{
/** A name as the rows of the library draw it: laid out and painted, every time. */
void paintName (benchmark::State& state, const juce::Font& font, const juce::String& name)
{
    const juce::Image image (juce::Image::ARGB, 400, 30, true);

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::Graphics g (image);
        g.setFont (font);
        g.drawSingleLineText (name, 4, 20);
    }
}

const auto latin = juce::String ("Snap Yoa Lyl Haddad K");
const auto mixed = juce::String::fromUTF8 ("Snap \xe5\xa4\x9c\xe6\x98\x8e\xe3\x81\x91 "
                                           "\xd9\x84\xd9\x8a\xd9\x84 Haddad \xea\xb9\x80");

/** Lato on its own, with no fallback behind it. */
void bareLato (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const juce::Font font (juce::Typeface::createSystemTypefaceFor (
        BinaryData::LatoRegular_ttf, static_cast<size_t> (BinaryData::LatoRegular_ttfSize)));

    paintName (state, font.withHeight (14.0f), latin);
}

void latinName (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    paintName (state, fonts::regular (14.0f), latin);
}

/** After the first paint, which finds the fonts. */
void mixedName (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    paintName (state, fonts::regular (14.0f), mixed);
}

BENCHMARK (bareLato);
BENCHMARK (latinName);
BENCHMARK (mixedName);

const Ratio latinCost { "A Latin name drawn with the fallback behind Lato / by Lato alone",
                        "latinName", "bareLato", Ratio::atMost, 1.3 };
const Ratio mixedCost { "A name in four scripts / a Latin one of as many characters", "mixedName",
                        "latinName", Ratio::atMost, 3 };
} // namespace
