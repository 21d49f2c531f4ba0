/*
 * Keeps a fader, its end labels and an optional on switch in step. The active look depends on the
 * caller's flag and on the switch, and `updateActiveLook` applies it to fader and labels. Button
 * events and timer ticks both lead to `followOnSwitch`, so a parameter changed elsewhere shows
 * too. After `setTitleLines` a subclass has to call `layOutTitle`, because new lines have no
 * bounds.
 */
#include "editor/widgets/FaderStrip.h"

#include "editor/style/Drawing.h"

#include <algorithm>

FaderStrip::FaderStrip (std::unique_ptr<VerdantineSliderBase> ownFader,
                        ManagedTimerSource& ticks,
                        float labelAlpha,
                        VerdantineParameter* onParameter,
                        UiScale scale)
    : ManagedTimer (&ticks),
      timerSource (ticks),
      uiScale (scale),
      fader (std::move (ownFader)),
      startLabel ({}, {}, scale),
      endLabel ({}, {}, scale),
      endLabelAlpha (labelAlpha)
{
    if (onParameter != nullptr)
    {
        onSwitch = std::make_unique<ParameterToggleButton> (*onParameter, timerSource);
        onSwitch->addListener (this);
        addAndMakeVisible (*onSwitch);
    }

    addAndMakeVisible (*fader);
    addAndMakeVisible (startLabel);
    addAndMakeVisible (endLabel);
    updateActiveLook (enabledLook);
}

FaderStrip::~FaderStrip()
{
    // The fader is destroyed before the switch, so a late button event would reach
    // `followOnSwitch` without a fader.
    if (onSwitch != nullptr)
        onSwitch->removeListener (this);
}

void FaderStrip::updateActiveLook (bool shouldLookEnabled)
{
    enabledLook = shouldLookEnabled;

    const auto isActive = shouldLookActive();
    // Read from the strip, since the labels hold their own copies, which would hide a new scheme's
    // colour.
    const auto colour = findColour (juce::Label::textColourId)
                            .withAlpha (endLabelAlpha * drawing::alphaFor (isActive));

    fader->setActiveLook (isActive);
    startLabel.setColour (juce::Label::textColourId, colour);
    endLabel.setColour (juce::Label::textColourId, colour);
}

void FaderStrip::lookAndFeelChanged()
{
    updateActiveLook (enabledLook);

    // The labels are as wide as their texts in the look-and-feel's fonts.
    resized();
}

void FaderStrip::setTitleLines (const juce::StringArray& lines)
{
    // Destroying a line's component also removes it from the strip.
    titleLines.clear();

    for (const auto& text : lines)
    {
        titleLines.push_back (makeTitleLine (text));
        addAndMakeVisible (*titleLines.back().component);
    }
}

void FaderStrip::layOutTitle()
{
    constexpr float switchSize = 11.25f, switchOffset = 13.25f, switchTopInLines = 0.25f;

    const auto lineHeight = uiScale.pixels (titleLineHeight);
    auto titleWidth = 0;

    for (const auto& line : titleLines)
    {
        line.component->setSize (line.component->getWidth(), lineHeight);
        titleWidth = juce::jmax (titleWidth, line.label->getTextWidth());
    }

    // A strip 100 wide with a title of 40 gives 30. A wider title overhangs both sides.
    const auto titleX = static_cast<float> (getWidth() - titleWidth) / 2.0f;

    for (size_t row = 0; row < titleLines.size(); ++row)
        titleLines[row].component->setBounds (
            static_cast<int> (titleX), uiScale.pixels (static_cast<float> (row) * titleLineHeight),
            titleWidth, lineHeight);

    if (onSwitch == nullptr)
        return;

    const auto firstWithText = std::ranges::find_if (
        titleLines, [] (const TitleLine& line) { return line.label->getText().isNotEmpty(); });
    const auto row = firstWithText != titleLines.end() ? firstWithText - titleLines.begin() : 0;

    // At scale 1 the switch ends 2 left of the title and its bottom meets the line's: 3.75 + 11.25
    // = 15.
    onSwitch->setBounds (
        static_cast<int> (titleX - uiScale.scaled (switchOffset)),
        uiScale.pixels ((static_cast<float> (row) + switchTopInLines) * titleLineHeight),
        uiScale.pixels (switchSize), uiScale.pixels (switchSize));
}

void FaderStrip::sizeToText (VerdantineLabel& label) const
{
    // The height is set before the text is measured.
    label.setSize (label.getWidth(), uiScale.pixels (endLabelHeight));
    label.setSize (label.getTextWidth(), label.getHeight());
}

FaderStrip::TitleLine FaderStrip::makeTitleLine (const juce::String& text) const
{
    // Needs `onSwitch` to be set already, as the constructor does. The raw label pointer stays
    // valid when ownership moves, because the object itself does not.
    if (onSwitch == nullptr)
    {
        auto label = std::make_unique<VerdantineLabel> (juce::String(), text, uiScale);
        auto* shown = label.get();
        return { std::move (label), shown };
    }

    auto button = std::make_unique<VerdantineLabelButton> (onSwitch->getParameter(), timerSource,
                                                           juce::String(), text, uiScale);
    auto* shown = &button->getLabel();
    return { std::move (button), shown };
}

bool FaderStrip::shouldLookActive() const
{
    return enabledLook && (onSwitch == nullptr || onSwitch->isParameterOn());
}

void FaderStrip::followOnSwitch()
{
    // Recolours only on a change, not on each tick.
    if (fader->hasActiveLook() != shouldLookActive())
        updateActiveLook (enabledLook);
}
