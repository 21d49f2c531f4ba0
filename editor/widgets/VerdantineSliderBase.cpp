/*
 * Gives a parameter slider a value label and a caption label and decides which one is seen. A
 * drag, a change of value or the mouse entering leads to showValueLabel, which brings up the value
 * and restarts a count of idle ticks. managedTimerCallback advances that count and swaps the
 * caption in once it is full. A double-click opens an editor in the value label, and editorHidden
 * either turns its text into a new value or drops it. While isTypingValue holds, the label's text
 * must not be replaced.
 */
#include "editor/widgets/VerdantineSliderBase.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "processor/parameters/VerdantineParameterFloat.h"

namespace
{
// These are limits in characters, handed to the parameter when it is asked for a text.
constexpr int labelNameLength = 20;
constexpr int firstValueLength = 5;
constexpr int captionLength = 10;

/** About half a second. */
constexpr int ticksUntilCaption = 11;
} // namespace

VerdantineSliderBase::VerdantineSliderBase (VerdantineParameter& boundParameter,
                                            ManagedTimerSource& timerSource,
                                            bool shouldShowCaptionWhenIdle,
                                            UiScale scale)
    : VerdantineSliderBase (boundParameter,
                            timerSource,
                            shouldShowCaptionWhenIdle,
                            scale,
                            boundParameter.getName (captionLength).toUpperCase())
{
}

VerdantineSliderBase::VerdantineSliderBase (VerdantineParameter& boundParameter,
                                            ManagedTimerSource& timerSource,
                                            bool shouldShowCaptionWhenIdle,
                                            UiScale scale,
                                            const juce::String& caption)
    : ParameterSlider (boundParameter, timerSource),
      valueLabel (boundParameter.getName (labelNameLength),
                  boundParameter.getText (boundParameter.getValue(), firstValueLength),
                  scale),
      captionLabel (boundParameter.getName (labelNameLength), caption, scale),
      showCaptionWhenIdle (shouldShowCaptionWhenIdle),
      uiScale (scale)
{
    for (auto* label : { &valueLabel, &captionLabel })
    {
        // Replaces the empty border that VerdantineLabel sets, so that text keeps 2 pixels clear
        // at either side.
        label->setBorderSize ({ 0, 2, 0, 2 });
        addChildComponent (label);
    }

    valueLabel.addListener (this);
    valueLabel.setWantsKeyboardFocus (true);
    valueLabel.setVisible (! showCaptionWhenIdle);
    captionLabel.setVisible (showCaptionWhenIdle);

    // A press does not make the value jump to the mouse; only the movement of a drag counts.
    setSliderSnapsToMousePosition (false);
    setTextBoxStyle (NoTextBox, false, 0, 0);
}

VerdantineSliderBase::~VerdantineSliderBase()
{
    valueLabel.removeListener (this);
}

void VerdantineSliderBase::showValueLabel()
{
    valueLabel.setVisible (true);
    captionLabel.setVisible (false);
    idleTicks = 0;
}

void VerdantineSliderBase::setActiveLook (bool shouldLookActive)
{
    if (std::exchange (active, shouldLookActive) != shouldLookActive)
        repaint();
}

void VerdantineSliderBase::setCaptionText (const juce::String& text)
{
    captionLabel.setText (text, juce::dontSendNotification);
}

juce::String
VerdantineSliderBase::getValueText (double normalisedValue, int decimals, bool withUnit) const
{
    const auto value = static_cast<float> (normalisedValue);

    // Only a VerdantineParameterFloat takes the number of decimals and the unit into account;
    // other parameters choose their own text.
    if (const auto* continuous = dynamic_cast<const VerdantineParameterFloat*> (&getParameter()))
        return continuous->formatValue (value, maximumTextLength, decimals, withUnit);

    return getParameter().getText (value, maximumTextLength);
}

bool VerdantineSliderBase::updateFromParameter()
{
    // Without a change the labels stay as they are; otherwise each tick would restart the idle
    // count and the caption would never appear.
    if (! ParameterSlider::updateFromParameter())
        return false;

    refreshValueText();
    showValueLabel();
    return true;
}

void VerdantineSliderBase::startedDragging()
{
    ParameterSlider::startedDragging();
    showValueLabel();
}

void VerdantineSliderBase::valueChanged()
{
    ParameterSlider::valueChanged();
    refreshValueText();
    showValueLabel();
}

juce::String VerdantineSliderBase::getTextFromValue (double value)
{
    return getValueText (value, decimalPlaces, true);
}

void VerdantineSliderBase::mouseEnter (const juce::MouseEvent& event)
{
    ParameterSlider::mouseEnter (event);
    showValueLabel();
}

void VerdantineSliderBase::mouseDoubleClick (const juce::MouseEvent&)
{
    // The label may be hidden behind the caption and must be visible before its editor opens. The
    // base handler is not called, so JUCE's reset on a double-click does not run.
    showValueLabel();

    // A dimmed control may have disabled the label, whose editor would then take no keys.
    valueLabel.setEnabled (true);
    valueLabel.showEditor();
}

void VerdantineSliderBase::lookAndFeelChanged()
{
    // The unchanged state causes no repaint here, but lets an override bring its labels into line
    // with it.
    setActiveLook (active);

    if (auto* own = dynamic_cast<VerdantineLookAndFeel*> (&getLookAndFeel()))
        valueLabel.setLookAndFeel (&own->getValueLookAndFeel());

    // This lays the control out again, now that its text is measured in the right typeface.
    ParameterSlider::lookAndFeelChanged();
}

void VerdantineSliderBase::managedTimerCallback()
{
    // The count stops at 11, so it cannot overflow however long the control is idle. Typing is
    // tested separately because the mouse may be elsewhere meanwhile.
    if (isMouseOverOrDragging (false) || isTypingValue())
        idleTicks = 0;
    else if (idleTicks < ticksUntilCaption)
        ++idleTicks;

    if (isCaptionDue())
    {
        captionLabel.setVisible (true);
        valueLabel.setVisible (false);
    }

    // Comes last, so that a value brought up during this call is not covered by the caption in the
    // same tick.
    ParameterSlider::managedTimerCallback();
}

void VerdantineSliderBase::setValueLabelText (const juce::String& text)
{
    // Setting a label's text closes its editor, which would commit a half-typed value.
    if (! isTypingValue())
        valueLabel.setText (text, juce::dontSendNotification);
}

int VerdantineSliderBase::getCharacterWidth()
{
    // At least 1 even if the font measures nothing, so the result can serve as a divisor.
    return juce::jmax (1, valueLabel.getDrawnFont().getStringWidth ("O"));
}

bool VerdantineSliderBase::isCaptionDue() const noexcept
{
    return showCaptionWhenIdle && idleTicks >= ticksUntilCaption;
}

juce::Colour VerdantineSliderBase::dimmed (juce::Colour colour) const
{
    return colour.withMultipliedAlpha (drawing::alphaFor (active));
}

juce::Colour VerdantineSliderBase::getUnlitTrackColour() const
{
    // Three quarters of the way to the background: for opaque colours, a channel of 200 over a
    // background of 40 becomes 80.
    return findColour (textBoxTextColourId)
        .interpolatedWith (findColour (backgroundColourId), 0.75f);
}

juce::Colour VerdantineSliderBase::getFaceColour() const
{
    // The face takes the text's colour during typing, which is why opening and closing the editor
    // both repaint.
    return dimmed (
        isTypingValue()
            ? findColour (textBoxTextColourId)
            : findColour (textBoxBackgroundColourId).withMultipliedAlpha (drawing::faceAlpha));
}

void VerdantineSliderBase::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // Key listeners are asked before the editor handles a key itself, so keyPressed sees Tab
    // first.
    editor.addKeyListener (this);
    // Kept for editorHidden: 0.3333 may be shown as 0.33, and closing the editor untouched must
    // not set 0.33.
    textWhenShown = editor.getText();
    repaint();
}

bool VerdantineSliderBase::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // False leaves other keys to the editor. Returning true for Tab below keeps it from moving the
    // keyboard focus.
    if (! key.isKeyCode (juce::KeyPress::tabKey))
        return false;

    valueLabel.confirmEditor();
    return true;
}

void VerdantineSliderBase::editorHidden (juce::Label*, juce::TextEditor& editor)
{
    const auto text = editor.getText();
    const auto typed = getValueFromText (text);

    // A value confirmed as it was is no edit: the host would record it, and the preset would
    // count as modified. Nor is the shown text left untouched, whose decimals may be rounded.
    if (text == textWhenShown || getParameter().wouldKeepValue (static_cast<float> (typed)))
    {
        refreshValueText();
        showValueLabel();
    }
    else
    {
        // Without a notification JUCE does not call valueChanged, so it is called by hand, exactly
        // once and before this method goes on.
        setValue (typed, juce::dontSendNotification);
        valueChanged();
    }

    // mouseDoubleClick enabled the value label whatever the look; this lets an override such as
    // PellucidorMiniLabelKnob's disable it again.
    setActiveLook (active);
    repaint();
}
