/*
 * Keeps a sorted list of tags without duplicates and maps it onto a pool of chips that grows but
 * does not shrink. Changes take effect in resized(), which hands the tags to the chips, asks
 * TagLayout for their places and sizes the viewport's content to match. Clearing touches only the
 * list and the set of texts, so the chips show their old tags until the next layout.
 */
#include "browser/widgets/TagBag.h"

#include "browser/widgets/TagComponent.h"
#include "browser/widgets/TagLayout.h"

namespace
{
constexpr float chipGap = 5.0f;
} // namespace

TagBag::TagBag (UiScale scale, Layout layoutToUse, bool showScrollBar, bool withPlusChip)
    : uiScale (scale),
      layout (layoutToUse)
{
    const auto wraps = layout == Layout::wrapping;

    // A viewport that may scroll without a bar keeps the mouse wheel even when all of it shows.
    viewport.setScrollBarsShown (wraps && showScrollBar, ! wraps && showScrollBar,
                                 wraps && ! showScrollBar, ! wraps && ! showScrollBar);
    addAndMakeVisible (viewport);

    if (withPlusChip)
    {
        plusChip = std::make_unique<TagComponent> (*this);
        plusChip->setTag ({ .text = "+", .flags = TagInfo::enabled | TagInfo::plus });
        viewport.getContent().addAndMakeVisible (*plusChip);
    }
}

TagBag::~TagBag() = default;

void TagBag::addTag (TagInfo tag, bool sortAndLayout)
{
    // The text alone decides: a second "Warm" is dropped even if its flags or count differ, and
    // the first one stays until clearTags().
    if (texts.insert (tag.text).second)
        tags.push_back (std::move (tag));

    if (sortAndLayout)
        finishAdding();
}

void TagBag::finishAdding()
{
    // The texts are unique, so the order is fully determined. Keys 2 "B", 2 "A" and 5 "C" come out
    // as C, A, B.
    std::sort (tags.begin(), tags.end(),
               [] (const TagInfo& a, const TagInfo& b)
               { return a.sortKey != b.sortKey ? a.sortKey > b.sortKey : a.text < b.text; });
    resized();
}

void TagBag::clearTags()
{
    tags.clear();
    texts.clear();
}

// The first call lays the chips out at the new width, which updates contentHeight; only then is
// the height known that the second call sets.
void TagBag::fitRowsInto (int x, int y, int width)
{
    setBounds (x, y, width, getHeight());
    setSize (width, contentHeight);
}

void TagBag::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void TagBag::resized()
{
    const auto shown = assignChips();
    std::vector<float> widths;
    widths.reserve (shown.size());

    for (const auto* chip : shown)
        widths.push_back (uiScale.scaled (chip->getPreferredSize().x));

    const auto chipHeight = uiScale.scaled (TagComponent::baseHeight);
    const auto gap = uiScale.scaled (chipGap);
    // The single row is centred on the tags alone. The "+" chip is not counted in tags.size() and
    // simply follows them.
    const auto places =
        layout == Layout::wrapping
            ? TagLayout::inRows (widths, chipHeight, gap, getWidth())
            : TagLayout::inOneRow (widths, tags.size(), chipHeight, gap, getLocalBounds());

    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setBounds (places.chips[i]);

    contentHeight = places.height;
    viewport.setBounds (getLocalBounds());
    viewport.getContent().setSize (places.width, places.height);
}

std::vector<TagBag::TagComponent*> TagBag::assignChips()
{
    while (chips.size() < tags.size())
        viewport.getContent().addChildComponent (
            *chips.emplace_back (std::make_unique<TagComponent> (*this)));

    std::vector<TagComponent*> shown;

    // Surplus chips are hidden and kept, since one of them may be in the middle of its own
    // mouseUp() while a listener refills the bag.
    for (size_t i = 0; i < chips.size(); ++i)
    {
        if (i < tags.size())
            shown.emplace_back (chips[i].get())->setTag (tags[i]);

        chips[i]->setVisible (i < tags.size());
    }

    // The "+" chip goes last, so that the widths and places in resized() line up with this list by
    // index.
    if (plusChip != nullptr)
        shown.push_back (plusChip.get());

    return shown;
}
