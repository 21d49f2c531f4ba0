#pragma once

#include "editor/widgets/VerdantineLabel.h"

/** The text of a combo box, centred on the whole box as long as it clears the arrow. */
class VerdantineComboBoxLabel final : public VerdantineLabel
{
public:
    explicit VerdantineComboBoxLabel (UiScale);

    void paint (juce::Graphics&) override;
};
