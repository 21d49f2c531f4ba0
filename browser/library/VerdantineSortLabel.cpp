/*
 * Paints a column title in one of two ways, depending on whether it has text. With text, an
 * outlined icon stands on the left, the title in the centre and a triangle after it while the
 * column is sorted. Without text, the icon is filled with the accent colour instead, which shows
 * that the column is sorted but not in which direction.
 */
#include "browser/library/VerdantineSortLabel.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float iconInset = 4.0f;
constexpr float faceAlpha = 0.1f;
} // namespace

VerdantineSortLabel::VerdantineSortLabel (const juce::String& title,
                                          juce::Path shape,
                                          UiScale scale)
    : VerdantineLabel (title, title, scale),
      markScale (scale),
      icon (std::move (shape))
{
}

void VerdantineSortLabel::setSortState (SortState newState)
{
    if (std::exchange (state, newState) != newState)
        repaint();
}

juce::Rectangle<int> VerdantineSortLabel::getIconArea() const
{
    if (getText().isEmpty())
        return getLocalBounds().withSizeKeepingCentre (getHeight(), getHeight());

    return getLocalBounds().removeFromLeft (getHeight()).reduced (markScale.pixels (iconInset));
}

int VerdantineSortLabel::getMinimumWidth()
{
    // The title is centred, so both sides get the same room of one and a half heights. A title of
    // 60 at height 20 needs 120, which leaves 30 on either side.
    return getTextWidth() + 3 * getHeight();
}

void VerdantineSortLabel::paint (juce::Graphics& g)
{
    const auto textColour = findColour (VerdantineLookAndFeel::textColourId);
    g.fillAll (findColour (VerdantineLookAndFeel::foregroundColourId).withAlpha (faceAlpha));

    if (getText().isEmpty() && state != SortState::none)
    {
        g.setColour (findColour (VerdantineLookAndFeel::accentColourId));
        g.fillPath (fittedIcon);
        return;
    }

    drawing::stroke (g, fittedIcon, textColour);

    g.setColour (textColour);
    g.setFont (getDrawnFont());
    g.drawText (getText(), getLocalBounds(), juce::Justification::centred, false);

    if (state != SortState::none)
        paintSortMark (g);
}

void VerdantineSortLabel::resized()
{
    VerdantineLabel::resized();

    // Starts from the untouched shape at every resize, so that the transforms do not pile up.
    fittedIcon = icon;
    fittedIcon.applyTransform (icon.getTransformToScaleToFit (getIconArea().toFloat(), true));
}

void VerdantineSortLabel::paintSortMark (juce::Graphics& g)
{
    const auto height = markScale.pixels (7);
    // A gap of 4 after the right edge of the centred title. With a title of 60 in a width of 120
    // at scale 1, the mark spans 94 to 108.
    const auto x = markScale.scaled (4) + static_cast<float> (getTextWidth() + getWidth()) / 2.0f;
    const auto y = markScale.scaled (1) + static_cast<float> (getHeight() - height) / 2.0f;
    const auto area = juce::Rectangle { static_cast<int> (x), static_cast<int> (y),
                                        markScale.pixels (14), height }
                          .toFloat();

    const auto pointsUp = state == SortState::ascending;
    const auto base = pointsUp ? area.getBottom() : area.getY();
    const auto tip = pointsUp ? area.getY() : area.getBottom();

    juce::Path mark;
    mark.addTriangle (area.getX(), base, area.getRight(), base, area.getCentreX(), tip);
    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId));
    g.fillPath (mark);
}
