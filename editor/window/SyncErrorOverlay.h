#pragma once

#include "editor/widgets/SimpleButton.h"
#include "editor/widgets/VerdantineLabel.h"
#include "presets/factory/FactorySyncResult.h"

#include <functional>

/** Covers the editor to say that the factory content could not be installed.
    Message thread only.
*/
class SyncErrorOverlay final : public juce::Component
{
public:
    explicit SyncErrorOverlay (UiScale);

    /** Describes this failure, and comes to the front. */
    void buildMessage (const FactorySyncResult&);

    /** The text that COPY DETAILS puts on the clipboard. */
    [[nodiscard]] juce::String buildReport() const;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Called after OK has hidden the overlay. */
    std::function<void()> onDismiss;

private:
    void drawLines (juce::Graphics&) const;

    UiScale uiScale;
    VerdantineLabel title;
    SimpleButton copyButton, okButton;
    FactorySyncResult result;
    juce::StringArray lines;
    juce::Rectangle<int> panel, textArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SyncErrorOverlay)
};
