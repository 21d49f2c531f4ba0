/*
 * Combines a caption, a switch and a knob for two separate parameters, and gives them the fonts
 * and MIDI mapping that both users of the type have in common. The members are public because the
 * page still has to set the knob's caption, decimals and tooltips. Call addTo() to make them
 * children of the page, and setBounds() on each new layout.
 */
#include "editor/pages/main/SwitchedSection.h"

#include "editor/pages/main/MainPageStyle.h"
#include "editor/widgets/VerdantineContext.h"

SwitchedSection::SwitchedSection (const juce::String& captionText,
                                  VerdantineParameter& switchParameter,
                                  VerdantineParameter& knobParameter,
                                  const VerdantineContext& context)
    : caption ({}, captionText, context.uiScale),
      onSwitch (switchParameter, *context.timerSource, context.uiScale),
      knob (knobParameter, context, true)
{
    onSwitch.setButtonText ("ON");
    onSwitch.setFontHeight (mainPageStyle::switchFontHeight);
    onSwitch.setMidiMappingManager (context.midiMapping);

    // These are the knob's own labels, unlike the section's caption above.
    knob.getCaptionLabel().setFontHeight (mainPageStyle::valueFontHeight);
    knob.getValueLabel().setFontHeight (mainPageStyle::valueFontHeight);
    knob.setMidiMappingManager (context.midiMapping);
}

void SwitchedSection::addTo (juce::Component& page)
{
    page.addAndMakeVisible (caption);
    page.addAndMakeVisible (onSwitch);
    page.addAndMakeVisible (knob);
}

void SwitchedSection::setBounds (const MainPageLayout::Section& areas)
{
    caption.setBounds (areas.caption);
    onSwitch.setBounds (areas.onSwitch);
    knob.setBounds (areas.knob);
}
