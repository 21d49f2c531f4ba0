#pragma once

#include "editor/widgets/VerdantineLabel.h"

/** Shows an address, without its parameters, and opens it on a click if it is a web link. */
class VerdantineHyperlinkLabel final : public VerdantineLabel
{
public:
    explicit VerdantineHyperlinkLabel (UiScale);

    void setURL (const juce::URL&);
    [[nodiscard]] bool hasAddress() const noexcept { return ! address.isEmpty(); }

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override { setHover (true); }
    void mouseExit (const juce::MouseEvent&) override { setHover (false); }
    void mouseDown (const juce::MouseEvent&) override;

private:
    void setHover (bool isOver);

    juce::URL address;
    bool hover = false;
};
