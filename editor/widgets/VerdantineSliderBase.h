#pragma once

#include "editor/style/UiScale.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/VerdantineLabel.h"

/** What knobs and faders share: a value label that takes typed values on a double-click, a caption
    that can stand in for it while the control is idle, and a dimmed look. Message thread only.
*/
class VerdantineSliderBase : public ParameterSlider,
                             private juce::Label::Listener,
                             private juce::KeyListener
{
public:
    VerdantineSliderBase (VerdantineParameter&,
                          ManagedTimerSource&,
                          bool shouldShowCaptionWhenIdle,
                          UiScale);
    VerdantineSliderBase (VerdantineParameter&,
                          ManagedTimerSource&,
                          bool shouldShowCaptionWhenIdle,
                          UiScale,
                          const juce::String& caption);
    ~VerdantineSliderBase() override;

    /** Recomputes and places the value text. */
    virtual void refreshValueText() {}

    /** Shows the value in place of the caption and restarts the idle count. */
    virtual void showValueLabel();

    /** An inactive control is dimmed but still works. */
    virtual void setActiveLook (bool shouldLookActive);
    [[nodiscard]] bool hasActiveLook() const noexcept { return active; }

    void setCaptionText (const juce::String&);

    /** Takes effect at the next refreshValueText; 2 to begin with. */
    void setDecimalPlaces (int places) noexcept { decimalPlaces = places; }
    [[nodiscard]] int getDecimalPlaces() const noexcept { return decimalPlaces; }

    /** Decimals and unit apply to continuous parameters only; -1 decimals give the unit alone. */
    [[nodiscard]] juce::String
    getValueText (double normalisedValue, int decimals, bool withUnit) const;

    [[nodiscard]] VerdantineLabel& getValueLabel() noexcept { return valueLabel; }
    [[nodiscard]] VerdantineLabel& getCaptionLabel() noexcept { return captionLabel; }

    bool updateFromParameter() override;
    void startedDragging() override;
    void valueChanged() override;
    juce::String getTextFromValue (double value) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void lookAndFeelChanged() override;
    void managedTimerCallback() override;

protected:
    /** Sets the value label's text, unless the user is typing there. */
    void setValueLabelText (const juce::String&);

    /** The room to allow for each character of the value text; at least 1. */
    [[nodiscard]] int getCharacterWidth();

    [[nodiscard]] bool isTypingValue() const noexcept { return valueLabel.isBeingEdited(); }
    [[nodiscard]] bool showsCaptionWhenIdle() const noexcept { return showCaptionWhenIdle; }

    /** Whether the control has been left alone long enough for the caption to replace the value. */
    [[nodiscard]] bool isCaptionDue() const noexcept;

    [[nodiscard]] UiScale getUiScale() const noexcept { return uiScale; }

    /** The colour at half opacity while the control looks inactive. */
    [[nodiscard]] juce::Colour dimmed (juce::Colour) const;

    /** The colour of the part of the track that the value has not reached; not dimmed. */
    [[nodiscard]] juce::Colour getUnlitTrackColour() const;

    /** The colour behind the value text, inverted while typing; dimmed. */
    [[nodiscard]] juce::Colour getFaceColour() const;

private:
    void labelTextChanged (juce::Label*) override {}
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;

    /** Tab leaves the value box as Return does. */
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;

    VerdantineLabel valueLabel, captionLabel;

    /** What the box showed when it opened: left so, it keeps the value, whose shown text may be
        rounded. */
    juce::String textWhenShown;
    int decimalPlaces = 2;
    bool active = true;
    bool showCaptionWhenIdle;
    int idleTicks = 0;
    UiScale uiScale;
};
