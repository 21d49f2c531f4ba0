#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** A single-colour drawing that can be painted in any colour. Message thread only. */
class RecolouredSvg
{
public:
    /** Empty: draws nothing. */
    RecolouredSvg() = default;

    /** @param artworkColour the colour in which the drawing was made */
    RecolouredSvg (std::unique_ptr<juce::Drawable> drawing, juce::Colour artworkColour);

    /** Reads embedded SVG data. */
    RecolouredSvg (const void* data, int size, juce::Colour artworkColour = juce::Colours::black);

    [[nodiscard]] bool isEmpty() const noexcept { return drawable == nullptr; }

    /** The drawing's own extent. */
    [[nodiscard]] juce::Rectangle<float> getBounds() const;

    /** Fits the drawing into the area. Parts of it in another colour stay as they are. */
    void draw (juce::Graphics&,
               juce::Rectangle<float> area,
               juce::Colour,
               juce::RectanglePlacement = juce::RectanglePlacement::centred);

private:
    std::unique_ptr<juce::Drawable> drawable;
    juce::Colour currentColour;
};
