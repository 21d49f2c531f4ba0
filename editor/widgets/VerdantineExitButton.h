#pragma once

#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The cross that closes a page. */
class VerdantineExitButton : public juce::Button
{
public:
    /** @param baseInset the margin around the cross at scale 1 */
    VerdantineExitButton (int baseInset, UiScale);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    int inset;
    UiScale uiScale;
};
