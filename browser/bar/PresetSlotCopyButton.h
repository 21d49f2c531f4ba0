#pragma once

#include "editor/widgets/FilledButton.h"

/** Shows which way a click would copy, or, dimmed, that the slots are equal already. */
class PresetSlotCopyButton final : public FilledButton
{
public:
    explicit PresetSlotCopyButton (UiScale scale) : FilledButton ("A > B", scale) {}

    void setSlots (int activeSlot, bool areEqual);

private:
    void drawButtonText (juce::Graphics&) override;

    bool slotsEqual = false;
};
