#pragma once

#include "editor/widgets/FilledButton.h"

/** "A / B", with the active slot's letter at full strength. */
class PresetSlotButton final : public FilledButton
{
public:
    explicit PresetSlotButton (UiScale scale) : FilledButton ("SLOT", scale) {}

    void setActiveSlot (int slot);

private:
    void drawButtonText (juce::Graphics&) override;

    int activeSlot = 0;
};
