/*
 * Shows the filtered presets as a scrolling list that needs only about as many row components as
 * fit in the view. updateResults() takes a fresh copy of the list from the manager, and
 * updateContentSize() makes the scrolled content as tall as the whole list. On every scroll or
 * change, updateRows() then hands the few rows to the presets in view. Column widths either follow
 * the width of the section or, once stored or dragged, stay as they are; keepsWidths tells which.
 */
#include "browser/library/ResultsSection.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float rowHeight = 24.0f;
// The pitch is the distance from one row's top to the next, so rows of 24 leave a gap of 4.
constexpr float rowPitch = 28.0f;
constexpr float headingHeight = 22.0f;
constexpr float scrollBarThickness = 10.0f;

std::vector<AdjustableTableHeader::Column> makeColumns()
{
    return { { true, 30, {}, icons::heart() },
             { false, 130, "NAME", icons::preset() },
             { false, 130, "CATEGORY", icons::category() },
             { false, 130, "AUTHOR", icons::author() },
             { false, 130, "BANK", icons::bank() } };
}
} // namespace

PresetLibraryPage::ResultsSection::ResultsSection (PresetLibraryPage& page,
                                                   const std::optional<ColumnWidths>& storedWidths)
    : manager (page.manager),
      rowListener (page),
      uiScale (page.uiScale),
      countLine ("RESULTS", "RESULTS", uiScale),
      header (makeColumns(), uiScale),
      emptyMessage ({}, "No presets matching criteria", UiScale()),
      keepsWidths (storedWidths.has_value())
{
    setWantsKeyboardFocus (true);

    if (storedWidths.has_value())
        header.setColumnWidths (*storedWidths);

    // The header has two listeners: this section follows changes of width, and the page handles
    // the clicks.
    header.addListener (this);
    header.addListener (&page);
    viewport.onScroll = [this] { updateRows(); };
    viewport.getContent().addChildComponent (emptyMessage);

    addAndMakeVisible (countLine);
    addAndMakeVisible (header);
    addAndMakeVisible (viewport);
}

PresetLibraryPage::ResultsSection::~ResultsSection()
{
    // The members are destroyed after this body, and a scroll reported in the meantime would run
    // updateRows() on parts that may be gone.
    viewport.onScroll = nullptr;
}

void PresetLibraryPage::ResultsSection::updateResults()
{
    // Comes first, because the count line, the content height and the rows are all worked out from
    // this copy.
    results = manager.getFilteredPresets();
    updateCountLine();
    updateSortMarks();
    updateContentSize();
}

void PresetLibraryPage::ResultsSection::updateRows()
{
    const auto rowsIn = [this] (int pixels)
    {
        return static_cast<size_t> (static_cast<float> (std::max (0, pixels))
                                    / uiScale.scaled (rowPitch));
    };

    // A row may be cut off at either end of the view.
    while (rows.size() < std::min (results.size(), rowsIn (viewport.getHeight()) + 2))
        addRow();

    const auto first = rowsIn (viewport.getViewPositionY());
    const auto current = manager.getCurrentPreset();

    for (auto index = first; index < first + rows.size(); ++index)
    {
        // Going round the rows lets each keep its preset for as long as it stays in view.
        auto& row = *rows[index % rows.size()];
        row.setVisible (index < results.size());

        if (index >= results.size())
            continue;

        const auto& preset = results[index];

        // The bank name is looked up only for a row that changes its preset. Selection and
        // favourite can change without that, so they are set every time.
        if (row.getPreset() != preset)
            row.setPreset (preset, manager.getBankName (preset));

        row.setSelected (preset == current);
        row.setFavourite (manager.isFavourite (preset));
        row.setBounds (getRowBounds (index));
    }
}

void PresetLibraryPage::ResultsSection::scrollToPreset (const std::shared_ptr<Preset>& preset)
{
    const auto found = std::find (results.begin(), results.end(), preset);

    // The current preset may have been filtered out, in which case the view stays where it is.
    if (found == results.end())
        return;

    const auto row = getRowBounds (static_cast<size_t> (found - results.begin()));

    // Scrolls no further than needed. At a scale of 1, row 12 spans 336 to 360, so a view of 280
    // at the top moves to 80; a row already in full view moves nothing.
    if (row.getY() < viewport.getViewPositionY())
        viewport.setViewPosition (0, row.getY());
    else if (row.getBottom() > viewport.getViewPositionY() + viewport.getHeight())
        viewport.setViewPosition (0, row.getBottom() - viewport.getHeight());
}

std::optional<ColumnWidths> PresetLibraryPage::ResultsSection::getKeptWidths() const
{
    return keepsWidths ? std::optional (header.getColumnWidths()) : std::nullopt;
}

void PresetLibraryPage::ResultsSection::lookAndFeelChanged()
{
    countLine.setColour (juce::Label::backgroundColourId,
                         findColour (VerdantineLookAndFeel::highlightColourId));
}

void PresetLibraryPage::ResultsSection::resized()
{
    auto area = getLocalBounds();
    countLine.setBounds (area.removeFromTop (uiScale.pixels (headingHeight)));
    area.removeFromTop (uiScale.pixels (2) + 1);
    header.setBounds (area.removeFromTop (uiScale.pixels (headingHeight)));
    area.removeFromTop (2);

    viewport.setScrollBarThickness (uiScale.pixels (scrollBarThickness));
    viewport.setBounds (area);

    // Column widths are kept unscaled, so the width is divided by the factor first: 1500 pixels at
    // a factor of 1.5 are fitted as 1000.
    if (! keepsWidths)
        header.setColumnWidths (columns::fitting (
            static_cast<int> (static_cast<float> (getWidth()) / uiScale.factor())));

    applyColumnWidths();
    updateContentSize();
}

void PresetLibraryPage::ResultsSection::columnsResized (AdjustableTableHeader&)
{
    // From the first drag on, the widths no longer follow the window, and getKeptWidths() hands
    // them to the page for saving.
    keepsWidths = true;
    applyColumnWidths();
}

void PresetLibraryPage::ResultsSection::applyColumnWidths()
{
    for (const auto& row : rows)
        row->setColumnWidths (header.getColumnWidths());
}

void PresetLibraryPage::ResultsSection::updateCountLine()
{
    const auto* suffix = " PRESETS";

    if (! manager.isFilterEmpty())
        suffix = results.size() == 1 ? " PRESET MATCHING CRITERIA" : " PRESETS MATCHING CRITERIA";

    countLine.setText (juce::String (results.size()) + suffix, juce::dontSendNotification);
}

void PresetLibraryPage::ResultsSection::updateSortMarks()
{
    using State = VerdantineSortLabel::SortState;

    // Turns the sort key back into a column number, the reverse of the subtraction in
    // PresetLibraryPage::columnClicked().
    const auto sorted = columns::name + static_cast<size_t> (manager.getSortColumn());
    const auto direction = manager.isSortDescending() ? State::descending : State::ascending;

    // The heart is marked independently of the loop below, so it can carry a mark together with
    // the sorted column.
    header.getLabel (columns::heart)
        .setSortState (manager.getSortFlag() ? State::ascending : State::none);

    for (size_t column = columns::name; column < columns::count; ++column)
        header.getLabel (column).setSortState (column == sorted ? direction : State::none);
}

void PresetLibraryPage::ResultsSection::updateContentSize()
{
    // The content ends at the bottom of the last row, without a gap after it: three results at a
    // scale of 1 need 2 * 28 + 24 = 80. An empty list fills the view, which leaves room for the
    // message.
    const auto height =
        results.empty() ? viewport.getHeight() : getRowBounds (results.size() - 1).getBottom();
    viewport.getContent().setSize (viewport.getWidth(), height);

    emptyMessage.setBounds (viewport.getLocalBounds());
    emptyMessage.setVisible (results.empty());
    // Comes last, since a change of content size can move the view position from which the rows
    // are chosen.
    updateRows();
}

void PresetLibraryPage::ResultsSection::addRow()
{
    auto& row = *rows.emplace_back (std::make_unique<VerdantinePresetComponent> (uiScale));
    row.addListener (&rowListener);
    row.setColumnWidths (header.getColumnWidths());
    viewport.getContent().addChildComponent (row);
    // A row made now has missed earlier changes of look and feel, so it is sent one of its own,
    // after it has a parent to take its colours from.
    row.sendLookAndFeelChange();
}

juce::Rectangle<int> PresetLibraryPage::ResultsSection::getRowBounds (size_t index) const
{
    // The product is scaled as a whole, so rounding errors do not add up down the list. At a scale
    // of 1.1 the pitch is 30.8 and row 10 starts at 308; a pitch rounded to 31 would put it at
    // 310, out of step with the division in updateRows().
    return { 0, uiScale.pixels (rowPitch * static_cast<float> (index)), viewport.getWidth(),
             uiScale.pixels (rowHeight) };
}
