#pragma once

#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A centred, borderless label that lets clicks through and whose font follows the UI scale. */
class VerdantineLabel : public juce::Label
{
public:
    enum ColourIds
    {
        highlightedTextColourId = 0x2000280,
        highlightedBackgroundColourId = 0x2000286,
        highlightedAccentColourId = 0x2000287
    };

    /** Without a scale parameter, layout leaves the font's height alone. */
    VerdantineLabel (const juce::String& name, const juce::String& text, UiScale);
    ~VerdantineLabel() override;

    /** The height at scale 1; 15 to begin with. */
    void setFontHeight (float height);

    void setHighlighted (bool shouldBeHighlighted);

    /** Closes the text editor, if one is open, as Return does: the label takes what was typed. */
    void confirmEditor();

    /** The font that the text is drawn in. It is never taller than the label, so size that first.
     */
    [[nodiscard]] juce::Font getDrawnFont();

    /** The width of the text in getDrawnFont. */
    [[nodiscard]] int getTextWidth();

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** Draws the text into the area, in the current colour, on as many lines as fit. */
    void drawFittedText (juce::Graphics&,
                         const juce::Font&,
                         juce::Rectangle<int> area,
                         juce::Justification) const;

    juce::TextEditor* createEditorComponent() override;

private:
    UiScale uiScale;
    bool highlighted = false;
    float fontHeight = 15.0f;
};
