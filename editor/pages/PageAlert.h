#pragma once

#include "editor/widgets/FilledButton.h"
#include "editor/widgets/VerdantineLabel.h"

#include <functional>

/** A box with a title and a message over a dimmed page, which takes every click while it shows.

    The page adds it as its last, hidden child and gives it its whole area. It hides itself when
    it is answered, and runs no modal loop. Message thread only.
*/
class PageAlert : public juce::Component
{
public:
    explicit PageAlert (UiScale);

    /** Tells the user something, such as why an action failed, above an OK button. */
    void showNotice (const juce::String& title, const juce::String& message);

    /** Offers CANCEL and a button that calls onConfirm, which may show this alert anew. */
    void showQuestion (const juce::String& title,
                       const juce::String& message,
                       const juce::String& confirmText,
                       std::function<void()> onConfirm);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void show (const juce::String& title, const juce::String& message);
    [[nodiscard]] juce::Rectangle<int> getBox() const;

    UiScale uiScale;
    VerdantineLabel titleLabel, messageLabel;
    FilledButton cancelButton, confirmButton;
    std::function<void()> confirmAction;
};
