/*
 * Shows a notice or a question in a centred box and hides when a button is clicked. Both entry
 * points set the action, the button text and the visibility of CANCEL before they call show(),
 * because the layout depends on whether CANCEL is visible.
 */
#include "editor/pages/PageAlert.h"

#include "editor/pages/AlertBox.h"
#include "editor/style/VerdantineLookAndFeel.h"

#include <utility>

namespace
{
constexpr float boxWidth = 300.0f;
constexpr float boxHeight = 200.0f;
constexpr float titleHeight = 24.0f;
constexpr float margin = 32.0f;
constexpr float buttonWidth = 60.0f;
constexpr float buttonHeight = 20.0f;

// Between the message and the title or the buttons, so that the message never touches them.
constexpr float messageGap = 8.0f;
} // namespace

PageAlert::PageAlert (UiScale scale)
    : uiScale (scale),
      titleLabel ("TITLE", {}, scale),
      messageLabel ("ALERT", {}, scale),
      cancelButton ("CANCEL", scale),
      confirmButton ("OK", scale)
{
    // The action stays stored after a cancel; the next notice or question replaces it.
    cancelButton.onClick = [this] { setVisible (false); };

    confirmButton.onClick = [this]
    {
        // Hiding comes before the action. The other way round, an alert that the action shows anew
        // would vanish at once.
        setVisible (false);

        // The member is emptied before the call, so the action can store a successor through
        // showQuestion() without destroying the function that is running. After a notice it is
        // null and OK just closes the box.
        if (const auto action = std::exchange (confirmAction, nullptr))
            action();
    };

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (messageLabel);
    addChildComponent (cancelButton);
    addAndMakeVisible (confirmButton);
}

void PageAlert::showNotice (const juce::String& title, const juce::String& message)
{
    confirmAction = nullptr;
    confirmButton.setButtonText ("OK");
    cancelButton.setVisible (false);
    show (title, message);
}

void PageAlert::showQuestion (const juce::String& title,
                              const juce::String& message,
                              const juce::String& confirmText,
                              std::function<void()> onConfirm)
{
    confirmAction = std::move (onConfirm);
    confirmButton.setButtonText (confirmText);
    cancelButton.setVisible (true);
    show (title, message);
}

void PageAlert::show (const juce::String& title, const juce::String& message)
{
    titleLabel.setText (title, juce::dontSendNotification);
    messageLabel.setText (message, juce::dontSendNotification);
    // The bounds may be the same as last time while CANCEL has come or gone, so the layout is run
    // by hand.
    resized();
    setVisible (true);
    toFront (false);
}

juce::Rectangle<int> PageAlert::getBox() const
{
    return getLocalBounds().withSizeKeepingCentre (uiScale.pixels (boxWidth),
                                                   uiScale.pixels (boxHeight));
}

void PageAlert::paint (juce::Graphics& g)
{
    const auto box = getBox();
    // The title bar is painted where resized() last put the title label.
    paintAlertBox (g, *this, box, titleLabel.getBounds());

    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId));
    g.drawRect (box);
}

void PageAlert::resized()
{
    auto area = getBox();
    titleLabel.setBounds (area.removeFromTop (uiScale.pixels (titleHeight)));
    // With unscaled lengths, the 300 by 200 box leaves 236 by 144 below the title and inside the
    // margins. The button row takes 20 of that height and the gaps 16, which leaves 108 for the
    // message.
    area = area.reduced (uiScale.pixels (margin), 0).withTrimmedBottom (uiScale.pixels (margin));

    auto row = area.removeFromBottom (uiScale.pixels (buttonHeight));
    messageLabel.setBounds (area.reduced (0, uiScale.pixels (messageGap)));

    if (cancelButton.isVisible())
    {
        cancelButton.setBounds (row.removeFromLeft (uiScale.pixels (buttonWidth)));
        confirmButton.setBounds (row.removeFromRight (uiScale.pixels (buttonWidth)));
    }
    else
    {
        confirmButton.setBounds (
            row.withSizeKeepingCentre (uiScale.pixels (buttonWidth), row.getHeight()));
    }
}
