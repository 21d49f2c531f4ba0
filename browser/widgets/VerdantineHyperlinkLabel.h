#pragma once

#include "editor/widgets/VerdantineLabel.h"

/** Shows an address, without its parameters. Only a web link is drawn as a link, and opens on a
    click; any other address is plain text. */
class VerdantineHyperlinkLabel final : public VerdantineLabel
{
public:
    explicit VerdantineHyperlinkLabel (UiScale);

    void setURL (const juce::URL&);
    [[nodiscard]] bool hasAddress() const noexcept { return ! address.isEmpty(); }
    /** Whether it is drawn underlined and opens on a click. */
    [[nodiscard]] bool showsLink() const;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override { setHover (true); }
    void mouseExit (const juce::MouseEvent&) override { setHover (false); }
    void mouseDown (const juce::MouseEvent&) override;

private:
    void setHover (bool isOver);

    juce::URL address;
    bool hover = false;
};
