/*
 * Ties one gain parameter's caption, knob, meter and divider together as members, so that the page
 * handles them as a unit. They appear once addTo() has made them children of the page, and get
 * their places from the areas that MainPageLayout works out. The meter starts without sources,
 * which connectMeter() hands over afterwards.
 */
#include "editor/pages/main/GainColumn.h"

#include "dsp/meters/AudioMeter.h"
#include "editor/pages/main/MainPageStyle.h"
#include "editor/widgets/VerdantineContext.h"

GainColumn::GainColumn (const juce::String& captionText,
                        VerdantineParameter& gain,
                        const juce::String& tooltip,
                        TickMeter::Layout meterLayout,
                        const VerdantineContext& context)
    : caption ({}, captionText, context.uiScale),
      knob (gain, context, false),
      meter (meterLayout, mainPageStyle::scaleTextStrength, *context.timerSource, context.uiScale)
{
    caption.setFont (caption.getFont().withTypefaceStyle ("Bold"));
    knob.setDecimalPlaces (1);
    knob.setTooltip (tooltip);
}

void GainColumn::connectMeter (const vtn::AudioMeter& peak,
                               const vtn::AudioMeter& rms,
                               int numChannels)
{
    // Counts other than 2 fall back to one column fed by channel 0: 1, 0 and 6 all run the loop
    // once.
    for (int channel = 0; channel < (numChannels == 2 ? 2 : 1); ++channel)
    {
        meter.addMeter (*peak.getDisplayChannel (0, 0, channel), channel, TickMeter::Mode::peak);
        meter.addMeter (*rms.getDisplayChannel (0, 0, channel), channel, TickMeter::Mode::average);
    }
}

void GainColumn::addTo (juce::Component& page)
{
    page.addAndMakeVisible (caption);
    page.addAndMakeVisible (knob);
    page.addAndMakeVisible (meter);
    page.addAndMakeVisible (divider);
}

void GainColumn::setBounds (const MainPageLayout::GainColumn& areas)
{
    caption.setBounds (areas.caption);
    knob.setBounds (areas.knob);
    meter.setBounds (areas.meter);
    divider.setBounds (areas.divider);
}
