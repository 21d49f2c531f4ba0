/*
 * Shows a live page, scaled down, beside a scrolling summary of a preset. The page keeps its full
 * size in its own coordinates, and a transform shrinks it. New content and a new page size both
 * lead to resized, which does nothing until there is a page size and some room.
 */
#include "browser/widgets/PresetPreview.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float sideMargin = 32.0f;
} // namespace

PresetPreview::PresetPreview (std::unique_ptr<juce::Component> mainPage,
                              Margins marginsToUse,
                              UiScale scale)
    : uiScale (scale),
      margins (marginsToUse),
      miniature (std::move (mainPage)),
      summary (scale)
{
    miniature->setInterceptsMouseClicks (false, false);
    miniature->setAccessible (false);
    // Keeps the Tab key, when used on the surrounding page, from moving into the miniature's
    // controls.
    miniature->setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    addAndMakeVisible (*miniature);

    viewport.getContent().addAndMakeVisible (summary);
    addAndMakeVisible (viewport);
}

void PresetPreview::setContent (PresetSummary::Content content)
{
    // Another preset is read from its name down; the same one, changed, stays where it was read.
    const auto isAnotherPreset = content.name != shownName || content.bank != shownBank;
    shownName = content.name;
    shownBank = content.bank;

    summary.setContent (std::move (content));
    // The new text may need another height, so the layout is redone before the view is scrolled to
    // the top.
    resized();

    if (isAnotherPreset)
        viewport.setViewPosition (0, 0);
}

void PresetPreview::setPreviewSize (int width, int height)
{
    pageSize.setSize (width, height);
    resized();
}

void PresetPreview::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::navBarBackgroundColourId));
}

void PresetPreview::resized()
{
    const auto margin = uiScale.pixels (sideMargin);
    const auto inner = getLocalBounds()
                           .reduced (margin, 0)
                           .withTrimmedTop (uiScale.pixels (margins.top))
                           .withTrimmedBottom (uiScale.pixels (margins.bottom));
    const auto leftHalf = inner.withWidth (inner.getWidth() / 2);

    // Also guards the divisions below against a width or factor of zero.
    if (pageSize.isEmpty() || leftHalf.isEmpty())
        return;

    const auto shrunk =
        juce::RectanglePlacement().appliedTo (pageSize.toFloat(), leftHalf.toFloat());
    const auto factor = shrunk.getWidth() / static_cast<float> (pageSize.getWidth());
    // The transform scales the position as well, so it is divided by the factor first. A 1000 by
    // 600 page fitted into 400 by 500 at (32, 40) lands at (32, 170) with factor 0.4; its bounds
    // start at (80, 425), which scale back to (32, 170).
    miniature->setBounds (pageSize.withPosition ((shrunk.getPosition() / factor).toInt()));
    miniature->setTransform (juce::AffineTransform::scale (factor));

    const auto column = inner.withLeft (static_cast<int> (shrunk.getRight()) + margin);
    // The width decides the summary's height, which the next lines use.
    summary.fitToWidth (column.getWidth());
    viewport.getContent().setSize (summary.getWidth(), summary.getHeight());
    // A short summary is centred vertically, while one higher than the column gets the full height
    // and scrolls.
    viewport.setBounds (column.withSizeKeepingCentre (
        column.getWidth(), std::min (summary.getHeight(), column.getHeight())));
}
