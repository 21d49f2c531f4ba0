/*
 * Draws one chip and turns a mouse release on it into a call to the bag's listeners. setTag()
 * derives the label, the width and the enabled state from the tag, and painting and hit testing
 * then read the same flags. The square at the right end serves both the drawn cross and the clicks
 * on it. The scale and the listeners come from the bag.
 */
#include "browser/widgets/TagComponent.h"

#include "browser/widgets/Notify.h"
#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float fontHeight = 14.0f;
constexpr int textPadding = 10;
constexpr int removeGlyphWidth = 13;
} // namespace

TagBag::TagComponent::TagComponent (TagBag& owner) : bag (owner)
{
    // The chip is redrawn from a cached image, so a change of its look shows only after a
    // repaint().
    setBufferedToImage (true);
}

void TagBag::TagComponent::setTag (const TagInfo& newTag)
{
    if (tag == newTag)
        return;

    // The highlight survives a change of flags or count, but not a change of text: a reused chip
    // must not pass it on to another tag.
    hover = hover && tag.text == newTag.text;
    tag = newTag;
    label = tag.count == TagInfo::noCount ? tag.text : tag.text + " " + juce::String (tag.count);
    // Measured at scale 1; the bag scales the result. A removable tag whose label is 30 wide asks
    // for 30 + 10 + 13 = 53.
    baseWidth = static_cast<float> (fonts::regular (fontHeight).getStringWidth (label) + textPadding
                                    + (tag.has (TagInfo::removable) ? removeGlyphWidth : 0));
    setName (tag.text);
    setEnabled (tag.has (TagInfo::enabled));
    repaint();
}

void TagBag::TagComponent::paint (juce::Graphics& g)
{
    const auto scale = bag.uiScale;
    g.setColour (getChipColour());

    if (tag.has (TagInfo::selected))
    {
        g.fillAll();
        g.setColour (findColour (VerdantineLookAndFeel::backgroundColourId));
    }
    else
    {
        g.drawRect (getLocalBounds());
    }

    auto textArea = getLocalBounds();

    if (tag.has (TagInfo::removable))
    {
        // At scale 1 a chip 18 high has a square of 18, which leaves a cross of 6 by 6.
        const auto cross = getRemoveSquare().reduced (scale.pixels (6)).toFloat();
        g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() });
        g.drawLine ({ cross.getBottomLeft(), cross.getTopRight() });
        // Moves the centred text away from the cross: at scale 1 and a height of 18 by 9 - 5 = 4
        // pixels.
        textArea.translate (
            -static_cast<int> (static_cast<float> (getHeight()) / 2.0f - scale.scaled (5)), 0);
    }

    g.setFont (fonts::regular (scale.scaled (fontHeight)));
    g.drawText (label, textArea, juce::Justification::centred, true);
}

void TagBag::TagComponent::mouseMove (const juce::MouseEvent& event)
{
    // Only the remove square counts as hovered. It is empty for a tag that cannot be removed, so
    // such a chip is not highlighted.
    setHover (getRemoveSquare().contains (event.getPosition()));
}

void TagBag::TagComponent::mouseExit (const juce::MouseEvent&)
{
    setHover (false);
}

void TagBag::TagComponent::mouseUp (const juce::MouseEvent& event)
{
    if (! isEnabled() || event.mouseWasDraggedSinceMouseDown())
        return;

    // A copy, since a listener that refills the bag gives this chip another tag.
    const auto text = tag.text;

    // The flag is tested before the position, so the "+" chip reports the same click wherever it
    // is hit.
    if (tag.has (TagInfo::plus))
        notifyAll (bag.listeners, &Listener::addTagClicked, bag);
    else if (getRemoveSquare().contains (event.getPosition()))
        notifyAll (bag.listeners, &Listener::tagRemoveClicked, bag, text);
    else
        notifyAll (bag.listeners, &Listener::tagClicked, bag, text);
}

juce::Rectangle<int> TagBag::TagComponent::getRemoveSquare() const
{
    // The rectangle is a temporary copy, so cutting the square off leaves the chip's bounds as
    // they are.
    return getLocalBounds().removeFromRight (tag.has (TagInfo::removable) ? getHeight() : 0);
}

juce::Colour TagBag::TagComponent::getChipColour() const
{
    if (isEnabled() && hover)
        return findColour (VerdantineLookAndFeel::extraColour2Id);

    if (tag.has (TagInfo::selected))
        return findColour (VerdantineLookAndFeel::accentColourId);

    return findColour (VerdantineLookAndFeel::textColourId)
        .withAlpha (drawing::alphaFor (isEnabled()));
}

void TagBag::TagComponent::setHover (bool isOverRemoveSquare)
{
    // Mouse moves arrive in quick succession, so the chip is repainted only when the state really
    // changes.
    if (std::exchange (hover, isOverRemoveSquare) != isOverRemoveSquare)
        repaint();
}
