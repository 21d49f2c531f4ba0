/*
 * Lays out a row of labels from a list of widths and turns mouse events on the row into column
 * resizes or clicks. mouseDown settles which it is, a grabbed border or a clicked column, and
 * mouseDrag and mouseUp act on that. Widths are kept at scale 1: pixels pass through unscaled on
 * the way in and through uiScale on the way out. labels, isFixed and widths run in parallel, with
 * one entry for each column.
 */
#include "browser/library/AdjustableTableHeader.h"

#include "browser/widgets/Notify.h"

#include <numeric>

namespace
{
constexpr int grabDistance = 6;
} // namespace

AdjustableTableHeader::AdjustableTableHeader (const std::vector<Column>& columns, UiScale scale)
    : uiScale (scale)
{
    // The labels get no clicks of their own, so the events arrive here with x measured from the
    // header's left edge.
    setInterceptsMouseClicks (true, false);

    for (const auto& column : columns)
    {
        addAndMakeVisible (*labels.emplace_back (
            std::make_unique<VerdantineSortLabel> (column.title, column.icon, scale)));
        isFixed.push_back (column.isFixed);
        widths.push_back (column.width);
    }
}

void AdjustableTableHeader::setColumnWidths (const std::vector<int>& newWidths)
{
    jassert (newWidths.size() == widths.size());
    widths = newWidths;
    resized();
}

void AdjustableTableHeader::mouseDown (const juce::MouseEvent& event)
{
    // A drag is computed from these widths and its whole distance, so rounding does not add up
    // from event to event.
    startWidths = widths;
    draggedBorder = findBorderNear (event.x);
    clickedColumn = draggedBorder.has_value() ? std::nullopt : findColumnAt (event.x);
}

void AdjustableTableHeader::mouseDrag (const juce::MouseEvent& event)
{
    if (! draggedBorder.has_value())
        return;

    // The search stops before its argument, so the + 1 lets the column just left of the border
    // take part.
    const auto left = findFlexibleBefore (*draggedBorder + 1);
    const auto right = findFlexibleAfter (*draggedBorder);

    if (! left.has_value() || ! right.has_value())
        return;

    const auto slack = [this] (size_t column)
    { return std::max (0, startWidths[column] - unscaled (labels[column]->getMinimumWidth())); };
    // One column gains what the other loses, so the sum stays the same. With 200 (minimum 60) on
    // the left and 100 (minimum 80) on the right, delta runs from -140 to 20, and a drag of 50
    // gives 220 and 80.
    const auto delta =
        juce::jlimit (-slack (*left), slack (*right), unscaled (event.getDistanceFromDragStartX()));

    widths[*left] = startWidths[*left] + delta;
    widths[*right] = startWidths[*right] - delta;
    resized();
    notifyAll (listeners, &Listener::columnsResized, *this);
}

void AdjustableTableHeader::mouseUp (const juce::MouseEvent& event)
{
    const auto column = std::exchange (clickedColumn, std::nullopt);
    // Cleared first, so that updateCursor goes by the pointer's position and not by the border
    // just released.
    draggedBorder.reset();
    updateCursor (event);

    if (! column.has_value() || event.mouseWasDraggedSinceMouseDown())
        return;

    const auto& label = *labels[*column];
    // The icon counts as a square at the label's left end, as wide as the label is high.
    const auto isOnIcon =
        label.getText().isNotEmpty() && event.x < label.getX() + label.getHeight();
    const auto callback = isOnIcon ? &Listener::columnAccessoryClicked : &Listener::columnClicked;
    const auto index = static_cast<int> (*column);
    notifyAll (listeners, callback, *this, index);
}

void AdjustableTableHeader::resized()
{
    if (getWidth() <= 0)
        return;

    if (const auto last = findFlexibleBefore (widths.size()))
    {
        const auto others = std::accumulate (widths.begin(), widths.end(), 0) - widths[*last];
        widths[*last] = std::max (0, unscaled (getWidth()) - others);
    }

    const auto place = [this] (size_t column, int x, int width)
    {
        labels[column]->setBounds (uiScale.pixels (static_cast<float> (x)), 0,
                                   uiScale.pixels (static_cast<float> (std::max (0, width))),
                                   getHeight());
    };

    if (labels.size() == 1)
    {
        place (0, 0, unscaled (getWidth()));
        return;
    }

    auto border = 0;

    for (size_t i = 0; i < widths.size(); ++i)
    {
        // Labels stay one unit clear of a border on either side: widths of 30 and 348 give labels
        // from 0 to 29 and from 31 to 377.
        const auto leftInset = i > 0 ? 1 : 0;
        place (i, border + leftInset, widths[i] - leftInset - 1);
        border += widths[i];
    }
}

int AdjustableTableHeader::unscaled (int pixels) const
{
    return static_cast<int> (static_cast<float> (pixels) / uiScale.factor());
}

// The right edge of the last column counts as a border too; mouseDrag finds no column beyond it
// and returns.
std::optional<size_t> AdjustableTableHeader::findBorderNear (int x) const
{
    auto border = 0;

    for (size_t i = 0; i < widths.size(); ++i)
    {
        border += widths[i];

        if (std::abs (border - unscaled (x)) < grabDistance)
            return i;
    }

    return std::nullopt;
}

std::optional<size_t> AdjustableTableHeader::findColumnAt (int x) const
{
    auto border = 0;

    for (size_t i = 0; i < widths.size(); ++i)
    {
        border += widths[i];

        if (border > unscaled (x))
            return i;
    }

    return std::nullopt;
}

std::optional<size_t> AdjustableTableHeader::findFlexibleBefore (size_t end) const
{
    // The test comes before the decrement, so an end of 0 stops the loop without using a wrapped
    // index.
    for (auto i = end; i-- > 0;)
        if (! isFixed[i])
            return i;

    return std::nullopt;
}

std::optional<size_t> AdjustableTableHeader::findFlexibleAfter (size_t column) const
{
    for (auto i = column + 1; i < isFixed.size(); ++i)
        if (! isFixed[i])
            return i;

    return std::nullopt;
}

void AdjustableTableHeader::updateCursor (const juce::MouseEvent& event)
{
    // During a drag the grabbed border counts, even if the pointer has left it behind.
    const auto border = draggedBorder.has_value() ? draggedBorder : findBorderNear (event.x);
    const auto canDrag = border.has_value() && *border + 1 < isFixed.size() && ! isFixed[*border]
                         && ! isFixed[*border + 1];
    setMouseCursor (canDrag ? juce::MouseCursor::LeftRightResizeCursor
                            : juce::MouseCursor::NormalCursor);
}
