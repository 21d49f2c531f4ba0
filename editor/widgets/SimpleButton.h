#pragma once

#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A text button with a bold outline or a solid face, for dialogues. */
class SimpleButton : public juce::Button
{
public:
    enum class Style
    {
        cornerMarks,
        rectangle
    };

    SimpleButton (const juce::String& text, UiScale);

    void setStyle (Style);

    /** A filled button has no outline, whatever its style. */
    void setFilled (bool shouldBeFilled);

    /** The height at scale 1; 14 to begin with. */
    void setFontHeight (float height);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    UiScale uiScale;
    Style style = Style::cornerMarks;
    bool filled = false;
    float fontHeight = 14.0f;
};
