#pragma once

#include "browser/widgets/IconButtons.h"
#include "editor/widgets/VerdantineLabel.h"

/** A centred heading with a square icon to the left of its text. */
class IconHeading final : public juce::Component
{
public:
    /** At scale 1. */
    struct Spacing
    {
        int iconInset;
        float gap;
    };

    IconHeading (const juce::String& text, juce::Path shape, Spacing, UiScale);

    void resized() override;

private:
    UiScale uiScale;
    float gap;
    PassiveIcon icon;
    VerdantineLabel label;
};
