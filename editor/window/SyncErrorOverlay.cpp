/*
 * Draws an alert panel over the editor with a failure's text and two buttons. buildMessage()
 * stores the failure and its lines, shows the overlay and lays it out; resized() works out the
 * panel and text rectangles that paint() then uses. The stored failure stays available for the
 * report that goes to the clipboard.
 */
#include "editor/window/SyncErrorOverlay.h"

#include "editor/pages/AlertBox.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/window/SyncErrorText.h"

#include <algorithm>
#include <cmath>

namespace
{
// All sizes are for scale 1 and go through uiScale before use.
constexpr float panelWidth = 480.0f;
constexpr float panelHeight = 300.0f;
constexpr float titleHeight = 24.0f; // also the margin around the text
constexpr float gapAboveText = 18.0f;
constexpr float gapBelowText = 30.0f;
constexpr float lineHeight = 16.0f;
constexpr float fontHeight = 13.0f;
constexpr float buttonWidth = 110.0f;
constexpr float buttonHeight = 20.0f;
constexpr float buttonGap = 6.0f;
constexpr float buttonsFromBottom = 32.0f;

/** One, unless the line would lose its end even when squeezed as far as the framework goes. */
int countRowsNeeded (const juce::String& line, const juce::Font& font, int width)
{
    // The width must not be zero; paint() ensures this by drawing no lines into an empty text
    // area.
    const auto rows = font.getStringWidthFloat (line) / static_cast<float> (width);
    const auto fitsSqueezed = rows * juce::Font::getDefaultMinimumHorizontalScaleFactor() <= 1.0f;

    return fitsSqueezed ? 1 : static_cast<int> (std::ceil (rows));
}
} // namespace

SyncErrorOverlay::SyncErrorOverlay (UiScale scale)
    : uiScale (scale),
      title ("TITLE", "PRESET INSTALL PROBLEM", scale),
      copyButton ("COPY DETAILS", scale),
      okButton ("OK", scale)
{
    copyButton.onClick = [this] { juce::SystemClipboard::copyTextToClipboard (buildReport()); };

    okButton.onClick = [this]
    {
        // Hidden first, so the callback finds the overlay already gone from view.
        setVisible (false);

        if (onDismiss != nullptr)
            onDismiss();
    };

    addAndMakeVisible (title);
    addAndMakeVisible (copyButton);
    addAndMakeVisible (okButton);
}

void SyncErrorOverlay::buildMessage (const FactorySyncResult& failure)
{
    result = failure;
    lines = makeSyncErrorMessage (result);

    setVisible (true);
    toFront (true);
    // Called directly because the bounds may be unchanged, and then nothing else would lay out and
    // repaint the new text.
    resized();
}

juce::String SyncErrorOverlay::buildReport() const
{
    return makeSyncErrorReport (result);
}

void SyncErrorOverlay::resized()
{
    const auto margin = uiScale.pixels (titleHeight);

    panel.setSize (uiScale.pixels (panelWidth), uiScale.pixels (panelHeight));
    panel.setCentre (getLocalBounds().getCentre());

    auto area = panel;
    title.setBounds (area.removeFromTop (margin));
    area.removeFromTop (uiScale.pixels (gapAboveText));
    // At scale 1 this leaves 300 - 24 - 18 - 54 = 204 pixels of height, or 12 full rows of 16, and
    // a width of 480 - 48 = 432.
    area.removeFromBottom (margin + uiScale.pixels (gapBelowText));
    textArea = area.reduced (margin, 0);

    // Starts at the panel's centre line and is then moved to either side, which leaves a gap of
    // twice buttonGap between the two buttons.
    const juce::Rectangle<int> button (panel.getCentreX(),
                                       panel.getBottom() - uiScale.pixels (buttonsFromBottom),
                                       uiScale.pixels (buttonWidth), uiScale.pixels (buttonHeight));
    copyButton.setBounds (button.translated (-button.getWidth() - uiScale.pixels (buttonGap), 0));
    okButton.setBounds (button.translated (uiScale.pixels (buttonGap), 0));

    repaint();
}

void SyncErrorOverlay::paint (juce::Graphics& g)
{
    paintAlertBox (g, *this, panel, title.getBounds());

    if (! textArea.isEmpty())
        drawLines (g);
}

void SyncErrorOverlay::drawLines (juce::Graphics& g) const
{
    const auto font =
        getLookAndFeel().getAlertWindowFont().withHeight (uiScale.scaled (fontHeight));
    const auto rowHeight = uiScale.pixels (lineHeight);

    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId));
    g.setFont (font);

    // A long line, such as the advice on a blocked folder, may wrap into rows that no other needs.
    auto area = textArea;
    // Rows left once every line has one. Never negative, so each line below is still given at
    // least one row.
    auto spareRows = std::max (0, area.getHeight() / rowHeight - lines.size());

    for (const auto& line : lines)
    {
        // Earlier lines take spare rows first. With 9 lines in 12 rows, 3 are spare: a line that
        // needs 5 gets 4, and all later ones get a single row.
        const auto rows = std::min (countRowsNeeded (line, font, area.getWidth()), 1 + spareRows);
        spareRows -= rows - 1;

        g.drawFittedText (line, area.removeFromTop (rows * rowHeight),
                          juce::Justification::centredLeft, rows);
    }
}
