#pragma once

#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A button that is a shape, fitted into its bounds. `juce::Label::backgroundColourId` lies behind
    the shape and is transparent to begin with.
*/
class VerdantinePathButton : public juce::Button
{
public:
    /** @param baseInset the margin around the shape at scale 1 */
    VerdantinePathButton (juce::Path shape, int baseInset, UiScale);

    void setHighlighted (bool shouldBeHighlighted);
    [[nodiscard]] bool isHighlighted() const noexcept { return highlighted; }

    void resized() override;

protected:
    [[nodiscard]] const juce::Path& getDisplayPath() const noexcept { return displayPath; }

private:
    juce::Path displayPath;
    bool highlighted = false;
    juce::Path sourcePath;
    int inset;
    UiScale uiScale;
};

/** An outlined shape that fills with the accent colour while highlighted. */
class VerdantineClosedPathButton : public VerdantinePathButton
{
public:
    using VerdantinePathButton::VerdantinePathButton;

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};

/** A line drawing; highlighting does not change it. */
class VerdantineOpenPathButton : public VerdantinePathButton
{
public:
    using VerdantinePathButton::VerdantinePathButton;

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};
