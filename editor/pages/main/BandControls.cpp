/*
 * Ties one band's strip, mute and solo to that band's parameters and gives them their texts. The
 * three widgets become direct children of the page passed to addTo(), and setBounds() then places
 * them in areas worked out by the page layout.
 */
#include "editor/pages/main/BandControls.h"

#include "editor/pages/main/MainPageStyle.h"
#include "editor/style/Symbols.h"
#include "editor/widgets/VerdantineContext.h"

namespace
{
struct BandTexts
{
    const char* title;
    const char* sound;
    const char* channel;
};

// Indexed by the same band number as the parameter portions, so reordering the rows would mislabel
// controls. A row too many does not compile, but a missing one would leave null texts. The last
// two texts of each row finish a tooltip sentence.
constexpr std::array<BandTexts, MainPageLayout::numBands> bandTexts { {
    { "ATTACK/\nSMACK", "the attack of the input audio.", "the Attack channel" },
    { "DECAY/\nPUNCH", "the punch of the input audio.", "the Punch channel." },
    { "SUSTAIN/\nBODY", "the body of the input audio.", "the Body channel." },
    { "RELEASE/\nAIR", "the air sound of the input audio.", "the Air channel." },
} };
} // namespace

// The band must be below numBands, as it indexes the tables unchecked. The level, mute and solo
// parameters and the timer source are dereferenced here, so they must exist already.
BandControls::BandControls (std::size_t band,
                            const PellucidorParamStorage& parameters,
                            const VerdantineContext& context)
    : strip (*parameters.portions[band].level,
             *context.timerSource,
             mainPageStyle::scaleTextStrength,
             parameters.portions[band].active,
             false,
             context.uiScale),
      mute (*parameters.portions[band].mute, *context.timerSource, context.uiScale),
      solo (*parameters.portions[band].solo, *context.timerSource, context.uiScale)
{
    const auto& texts = bandTexts[band];

    // The titles in the table contain a line break.
    strip.setNumTitleLines (2);
    strip.setTitleText (texts.title);
    strip.getBottomLabel().setText (symbols::minusInfinity() + " dB", juce::dontSendNotification);
    strip.getTopLabel().setText ("+12 dB", juce::dontSendNotification);
    strip.getOnSwitch()->setTooltip (juce::String ("Enables or mutes ") + texts.sound);
    // For band 1 this gives "Boosts or cuts the amount of the punch of the input audio."
    strip.getFader().setTooltip (juce::String ("Boosts or cuts the amount of ") + texts.sound);
    strip.getFader().setDecimalPlaces (1);

    mute.setButtonText ("M");
    mute.setTooltip (juce::String ("Mute ") + texts.channel);
    solo.setButtonText ("S");
    solo.setTooltip (juce::String ("Solo ") + texts.channel);

    for (auto* button : { &mute, &solo })
    {
        button->setFontHeight (mainPageStyle::switchFontHeight);
        button->setMidiMappingManager (context.midiMapping);
    }
}

// The page does not own the widgets; a JUCE component leaves its parent when it is destroyed.
void BandControls::addTo (juce::Component& page)
{
    page.addAndMakeVisible (strip);
    page.addAndMakeVisible (mute);
    page.addAndMakeVisible (solo);
}

// The areas are in the page's coordinates, since the page is the parent.
void BandControls::setBounds (const MainPageLayout::Band& areas)
{
    strip.setBounds (areas.strip);
    mute.setBounds (areas.mute);
    solo.setBounds (areas.solo);
}
