/*
 * Shows three groups of chips, each under a heading, in a scrolling view. updateFilters takes the
 * facets and the current filter from the manager, refills the blocks and lays them out again. What
 * the bags report goes to the page, which is their listener, and not to this class. The blocks
 * must stand in the order of Group, whose values serve as their indexes.
 */
#include "browser/library/FiltersSection.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr int roomAboveHeading = 10;
} // namespace

PresetLibraryPage::FiltersSection::Block::Block (const juce::String& title,
                                                 juce::Path icon,
                                                 UiScale scale)
    : heading (title, std::move (icon), { .iconInset = 3, .gap = 10.0f }, scale),
      bag (scale, TagBag::Layout::wrapping, true, false)
{
}

void PresetLibraryPage::FiltersSection::Block::fill (const std::vector<FilterFacet>& facets,
                                                     const juce::StringArray& chosen,
                                                     bool ignoreCase)
{
    using Tag = TagBag::TagInfo;
    bag.clearTags();

    for (const auto& facet : facets)
    {
        // A facet without matching presets is disabled unless it is chosen, so a choice that
        // leaves no presets still has an enabled chip.
        auto state = facet.matching > 0 ? Tag::enabled : 0u;

        if (chosen.contains (facet.name, ignoreCase))
            state = Tag::selected | Tag::enabled;

        bag.addTag ({ facet.name, state, facet.total, facet.matching }, false);
    }

    bag.finishAdding();
}

PresetLibraryPage::FiltersSection::FiltersSection (PresetLibraryPage& page)
    : manager (page.manager),
      uiScale (page.uiScale),
      blocks { { { "CATEGORY", icons::category(), uiScale },
                 { "AUTHOR", icons::author(), uiScale },
                 { "TAGS", icons::tag(), uiScale } } }
{
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    addAndMakeVisible (viewport);

    for (auto& block : blocks)
    {
        block.bag.addListener (&page);
        // Both stay hidden until resized finds chips in the block.
        viewport.getContent().addChildComponent (block.heading);
        viewport.getContent().addChildComponent (block.bag);
    }
}

void PresetLibraryPage::FiltersSection::updateFilters()
{
    // Moving a component that is on show asks the window system about its window, which for
    // hundreds of chips takes far longer than filtering the library.
    viewport.getContent().setVisible (false);

    // One copy of the filter serves all three blocks. Category and author are compared without
    // regard to case, tags with it.
    const auto filter = manager.getFilter();
    getBlock (Group::category).fill (manager.getCategories (false), { filter.category }, true);
    getBlock (Group::author).fill (manager.getAuthors(), { filter.author }, true);
    getBlock (Group::tags).fill (manager.getTags(), filter.tags, false);
    // Other chips can need other rows, so the blocks are placed afresh while the content is still
    // hidden.
    resized();

    viewport.getContent().setVisible (true);
}

void PresetLibraryPage::FiltersSection::scrollTo (Group group)
{
    // A heading at 250 puts the view at 240. The first heading, at 0, gives -10, which the
    // viewport limits to its top.
    viewport.setViewPosition (0, getBlock (group).heading.getY() - roomAboveHeading);
}

void PresetLibraryPage::FiltersSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::navBarBackgroundColourId));
}

void PresetLibraryPage::FiltersSection::resized()
{
    const auto margin = uiScale.pixels (16);
    viewport.setBounds (getLocalBounds().reduced (margin));

    const auto width = viewport.getWidth();
    auto y = 0;

    for (auto& [heading, bag] : blocks)
    {
        // A block without chips is hidden and leaves y alone, so the next one takes its place.
        const auto hasChips = bag.getNumTags() > 0;
        heading.setVisible (hasChips);
        bag.setVisible (hasChips);
        heading.setBounds (0, y, width, uiScale.pixels (22));

        if (hasChips)
        {
            bag.fitRowsInto (margin, heading.getBottom() + margin,
                             std::max (0, width - 2 * margin));
            // The bag's bottom is right only after fitRowsInto. At scale 1 a heading at 0 ends at
            // 22 and its bag starts at 38; if the bag is 60 high, the next heading goes to 130.
            y = bag.getBottom() + uiScale.pixels (32);
        }
    }

    viewport.getContent().setSize (width, y);
}
