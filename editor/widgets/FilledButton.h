#pragma once

#include "editor/style/Drawing.h"
#include "editor/style/RecolouredSvg.h"
#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The button of toolbars and pages: text or an icon in corner brackets, solid when pressed or lit.

    Its colours are juce::ToggleButton's: `tickDisabledColourId` for the face, `tickColourId` for
   the brackets and the lit face, `textColourId` for the content.
*/
class FilledButton : public juce::Button
{
public:
    FilledButton (const juce::String& text, UiScale);

    /** Shows the icon in place of the text. */
    FilledButton (const juce::String& text,
                  RecolouredSvg buttonIcon,
                  UiScale,
                  bool showCornerMarks);

    /** A lit button is drawn as if pressed. */
    void setLit (bool shouldBeLit);
    [[nodiscard]] bool isLit() const noexcept { return lit; }

    void setFillOpacity (float opacity);

    /** The height at scale 1; 12 to begin with. */
    void setFontHeight (float height);

    /** Replaces the look-and-feel's font, unscaled. A default font takes the replacement back. */
    void setFont (const juce::Font&);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

protected:
    /** Draws the content of a button without an icon; the colour and the font are already set. */
    virtual void drawButtonText (juce::Graphics&);

private:
    void drawContent (juce::Graphics&, juce::Colour textColour, juce::Colour iconColour);

    std::optional<juce::Font> fontOverride;
    bool lit = false;
    UiScale uiScale;
    float fillOpacity = drawing::faceAlpha;
    float fontHeight = 12.0f;
    RecolouredSvg icon;
    bool cornerMarks;
};
