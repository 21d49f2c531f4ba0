#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the main and the value look-and-feel draw alike: menu items and combo boxes. */
class BracketLookAndFeel : public juce::LookAndFeel_V3
{
public:
    juce::Path getTickShape (float height) override;

    void getIdealPopupMenuItemSize (const juce::String& text,
                                    bool isSeparator,
                                    int standardHeight,
                                    int& idealWidth,
                                    int& idealHeight) override;

    void drawComboBox (juce::Graphics&,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonWidth,
                       int buttonHeight,
                       juce::ComboBox&) override;

protected:
    BracketLookAndFeel();

    /** Draws everything of a combo box but its arrow and its text. */
    virtual void drawComboBoxFrame (juce::Graphics&, int width, int height, juce::ComboBox&);
};
