/*
 * Holds a tag together with what is derived from it: the drawn text, the width at scale 1 and the
 * hover state. The bag scales the preferred size and sets the bounds; the chip does not size
 * itself.
 */
#pragma once

#include "browser/widgets/TagBag.h"

/** One chip. Its component name is the text of the tag that it shows at present. */
class TagBag::TagComponent final : public juce::Component
{
public:
    static constexpr float baseHeight = 18.0f;

    explicit TagComponent (TagBag& owner);

    void setTag (const TagInfo&);
    [[nodiscard]] const TagInfo& getTag() const noexcept { return tag; }

    /** At scale 1. */
    [[nodiscard]] juce::Point<float> getPreferredSize() const noexcept
    {
        return { baseWidth, baseHeight };
    }

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    [[nodiscard]] juce::Rectangle<int> getRemoveSquare() const;
    [[nodiscard]] juce::Colour getChipColour() const;
    void setHover (bool isOverRemoveSquare);

    /* The bag owns its chips, so this reference stays valid for a chip's whole life. */
    TagBag& bag;
    /* With no flags set, this differs from a default TagInfo, which is enabled, so setTag() does
       not skip such a first tag as unchanged. */
    TagInfo tag { .text = {}, .flags = 0 };
    juce::String label;
    float baseWidth = 0.0f;
    bool hover = false;
};
