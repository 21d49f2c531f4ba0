#pragma once

#include "editor/widgets/FaderStrip.h"

/** A title above a horizontal fader, with a caption under each of its ends. */
class HorizontalSliderMacroComponent : public FaderStrip
{
public:
    /** @param onParameter null for a strip without an on switch */
    HorizontalSliderMacroComponent (VerdantineParameter&,
                                    ManagedTimerSource&,
                                    float captionAlpha,
                                    VerdantineParameter* onParameter,
                                    UiScale);

    void setTitleText (const juce::String&);

    [[nodiscard]] VerdantineLabel& getLeftCaption() noexcept { return getStartLabel(); }
    [[nodiscard]] VerdantineLabel& getRightCaption() noexcept { return getEndLabel(); }

    void resized() override;
};
