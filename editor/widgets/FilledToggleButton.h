#pragma once

#include "editor/style/Drawing.h"
#include "editor/style/UiScale.h"
#include "editor/widgets/ParameterToggleButton.h"

/** A switch drawn as a text button: in corner brackets when off, solid when on. */
class FilledToggleButton : public ParameterToggleButton
{
public:
    FilledToggleButton (VerdantineParameter&, ManagedTimerSource&, UiScale);

    /** The height at scale 1; 12 to begin with. */
    void setFontHeight (float height);

    /** Shown in place of the button text while off, unless empty. */
    void setOffText (const juce::String&);

    /** The opacity of the face while off. */
    void setFaceAlpha (float alpha);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    float fontHeight = 12.0f;
    float faceAlpha = drawing::faceAlpha;
    UiScale uiScale;
    juce::String offText;
};
