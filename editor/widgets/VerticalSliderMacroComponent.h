#pragma once

#include "editor/widgets/FaderStrip.h"

/** A band's strip: a title of one or more lines above a vertical fader with two scale labels. */
class VerticalSliderMacroComponent : public FaderStrip
{
public:
    /** @param onParameter null for a strip without an on switch
        @param reversed    puts the fader's minimum at the top
    */
    VerticalSliderMacroComponent (VerdantineParameter& level,
                                  ManagedTimerSource&,
                                  float scaleLabelAlpha,
                                  VerdantineParameter* onParameter,
                                  bool reversed,
                                  UiScale);

    void setTitleText (const juce::String&);
    void setNumTitleLines (int);

    [[nodiscard]] VerdantineLabel& getBottomLabel() noexcept { return getStartLabel(); }
    [[nodiscard]] VerdantineLabel& getTopLabel() noexcept { return getEndLabel(); }

    /** Deals the words out evenly from the bottom line up, each followed by a space. */
    [[nodiscard]] static juce::StringArray breakIntoLines (const juce::String& text, int numLines);

    void resized() override;

private:
    void rebuildTitle();

    juce::String titleText;
    int numTitleLines = 1;
};
