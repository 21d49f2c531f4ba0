/*
 * Shows level histories as bars with read-outs, and repaints as little as it can. Each timer tick
 * reads the new entries of each history, updates the held level and the overload flag, and
 * invalidates just the rows between the old and the new end of the bar. Painting then copies
 * pictures from the artwork, which is thrown away whenever size or look changes and rendered again
 * by the next paint. The states and the base class's channels are parallel lists: index i must
 * mean the same meter in both.
 */
#include "editor/displays/TickMeter.h"

#include "dsp/meters/DisplayChannelDB.h"
#include "editor/style/Symbols.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
// Lengths at scale 1.
constexpr float averageBarInset = 4.0f;

constexpr int readOutGap = 2;
constexpr int clickableRowsBelowZero = 3;
constexpr float displayScaleTolerance = 0.01f;

// At or below these levels the read-outs show minus infinity instead of a number.
constexpr float peakSilenceDb = -80.0f;
constexpr float averageSilenceDb = -65.0f;

/** An infinite sample from the host reaches the history as an infinite level. */
constexpr float highestLevelDb = 999.0f;

// Rounds to one decimal with halves going up: -3.25 becomes floor (-32.0) / 10, shown as -3.2.
juce::String formatHeldLevel (float decibels)
{
    if (decibels <= peakSilenceDb)
        return symbols::minusInfinity();

    return juce::String (std::floor (10.0f * decibels + 0.5f) / 10.0f, 1);
}

juce::String formatAverageLevel (float decibels)
{
    return decibels <= averageSilenceDb ? symbols::minusInfinity()
                                        : juce::String (juce::roundToInt (decibels));
}

// Moves the reader index on, so a second call in the same tick would miss the entries the first
// one took.
float readLevel (const DisplayChannelDB& channel, TickMeter::Mode mode, int& readerIndex)
{
    switch (mode)
    {
        case TickMeter::Mode::minimum: return TickMeter::minOfNewEntries (channel, readerIndex);
        case TickMeter::Mode::average: return TickMeter::meanOfNewEntries (channel, readerIndex);
        case TickMeter::Mode::peak: break;
    }

    return TickMeter::maxOfNewEntries (channel, readerIndex);
}
} // namespace

TickMeter::TickMeter (Layout meterLayout,
                      float scaleTextStrength,
                      ManagedTimerSource& timerSource,
                      UiScale scaleOfEditor)
    : ManagedTimer (&timerSource),
      layout (meterLayout),
      textDimming (std::clamp (1.0f - scaleTextStrength, 0.0f, 1.0f)),
      uiScale (scaleOfEditor),
      scale (0, uiScale.factor())
{
    // Holds because paint() fills the whole area first.
    setOpaque (true);
}

int TickMeter::addMeter (const DisplayChannelDB& channel, int column, Mode mode, BarStyle style)
{
    columnCount = std::max (columnCount, column + 1);

    auto readOut = std::make_unique<VerdantineLabel> ("", "", uiScale);
    readOut->setLookAndFeel (&valueLookAndFeel);
    addAndMakeVisible (*readOut);

    channelStates.push_back ({ column, mode, style, std::move (readOut) });
    // The state needs its starting level before resized() works out the row of its bar.
    resetChannelState (channelStates.back(), channel);
    // A new column narrows the others, and the new read-out has no bounds yet.
    resized();

    return addChannel (&channel);
}

void TickMeter::paint (juce::Graphics& g)
{
    // The artwork is rendered in device pixels, so moving to a screen with another scale calls for
    // a new one. The tolerance keeps tiny differences from causing that.
    const auto displayScale = std::max (1.0f, g.getInternalContext().getPhysicalPixelScaleFactor());

    if (! artwork || std::abs (artwork->getDisplayScale() - displayScale) > displayScaleTolerance)
        artwork.emplace (*this, MeterArtwork::Settings { layout, scale, columnWidth, textDimming,
                                                         uiScale, displayScale });

    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId));

    const auto scaleLeft = layout == Layout::scaleOnLeft ? 0 : columnCount * columnWidth;
    artwork->drawScale (g,
                        { scaleLeft, 0, uiScale.pixels (MeterArtwork::scaleWidth), getHeight() });

    for (const auto& state : channelStates)
        paintChannel (g, state);
}

void TickMeter::resized()
{
    const auto barsWidth =
        static_cast<float> (getWidth()) - uiScale.scaled (MeterArtwork::scaleWidth);
    // Whole pixels only: at scale 1, a width of 100 leaves 80 for the bars, so three columns get
    // 26 each and 2 pixels stay empty.
    columnWidth = columnCount > 0 ? std::max (0, static_cast<int> (barsWidth)) / columnCount : 0;
    // Must come before the loop, where getBarRow() already relies on the new scale.
    scale = MeterScale (getHeight(), uiScale.factor());
    artwork.reset();

    for (auto& state : channelStates)
    {
        state.levelRow = getBarRow (state);
        state.readOut->setBounds (
            getColumnArea (state.column).getX(),
            state.mode == Mode::average ? uiScale.pixels (MeterArtwork::rmsRowTop) : 0,
            std::max (0, columnWidth - readOutGap), uiScale.pixels (MeterArtwork::headerRowHeight));
    }
}

void TickMeter::lookAndFeelChanged()
{
    // The old colours are part of the rendered pictures, and each read-out has its colour set
    // explicitly, so both need renewing.
    artwork.reset();

    for (auto& state : channelStates)
        updateReadOut (state);
}

void TickMeter::mouseDown (const juce::MouseEvent& event)
{
    if (event.y >= scale.getZeroRow() + clickableRowsBelowZero)
        return;

    for (std::size_t i = 0; i < channelStates.size(); ++i)
    {
        // The reset puts the reader level with the writer, so the update right after it finds
        // nothing new and restarts the hold from the latest entry.
        resetChannelState (channelStates[i], getChannel (i));
        updateChannelState (channelStates[i], getChannel (i));
    }

    repaint();
}

void TickMeter::managedTimerCallback()
{
    // A hidden meter leaves its reader indices where they are and reads on from there once it is
    // visible.
    if (! isVisibleInWindow())
        return;

    for (std::size_t i = 0; i < channelStates.size(); ++i)
        updateChannelState (channelStates[i], getChannel (i));
}

void TickMeter::resetChannelState (ChannelState& state, const DisplayChannelDB& channel)
{
    state.readerIndex = channel.getWriteIndex();
    // Each hold starts at the end it moves away from: a minimum can only fall from 0 dB, the
    // others only rise from the floor.
    state.currentLevel = state.mode == Mode::minimum ? 0.0f : DisplayChannelDB::floorDb;
    state.heldLevel = state.currentLevel;
    state.over = false;
}

void TickMeter::updateChannelState (ChannelState& state, const DisplayChannelDB& channel)
{
    // The cap keeps the level finite at the top, as getRowOf() requires.
    const auto level =
        std::min (readLevel (channel, state.mode, state.readerIndex), highestLevelDb);
    const auto wasOver = state.over;
    // Judged by rows, not by the level itself. At height 200 and scale 1 a dB above zero takes 12
    // rows, so +0.1 dB rounds back to the zero row and does not count, while +0.2 dB does.
    const auto isOver = scale.getRowOf (level) < scale.getZeroRow();

    state.currentLevel = level;

    if (state.mode == Mode::minimum)
    {
        state.heldLevel = std::min (state.heldLevel, level);
        state.over = isOver;
    }
    else
    {
        state.heldLevel = std::max (state.heldLevel, level);
        // Stays set until a click resets the state, whereas a minimum meter follows its current
        // level.
        state.over = wasOver || isOver;
    }

    if (state.over != wasOver)
        repaint (getOverLineArea (state.column));

    // getBarRow() reads currentLevel, which therefore has to be stored by now. A bar that moves
    // from row 80 to row 92 repaints rows 80 to 91 only.
    const auto previousRow = std::exchange (state.levelRow, getBarRow (state));
    const auto changedRows = juce::Range<int>::between (previousRow, state.levelRow);
    auto changedArea = getColumnArea (state.column);
    changedArea.setVerticalRange (changedRows);

    if (! changedRows.isEmpty())
        repaint (changedArea);

    updateReadOut (state);
}

void TickMeter::updateReadOut (ChannelState& state)
{
    const auto isAverage = state.mode == Mode::average;
    const auto level = isAverage ? state.currentLevel : state.heldLevel;

    state.readOut->setText (isAverage ? formatAverageLevel (level) : formatHeldLevel (level),
                            juce::dontSendNotification);
    // The clip colour goes by the exact level, so an average of -0.4 dB reads 0 in the normal
    // colour.
    state.readOut->setColour (juce::Label::textColourId,
                              findColour (level >= 0.0f
                                              ? VerdantineLookAndFeel::meterClipColourId
                                              : VerdantineLookAndFeel::foregroundColourId));
}

void TickMeter::paintChannel (juce::Graphics& g, const ChannelState& state)
{
    if (state.mode == Mode::average)
    {
        // Draws no unlit part, which leaves the bars added earlier visible above and beside it.
        artwork->drawAverageBar (g, getAverageBarArea (state.column).withTop (state.levelRow));
        return;
    }

    auto below = getColumnArea (state.column);
    const auto above = below.removeFromTop (state.levelRow);
    const auto hangs = state.mode == Mode::minimum;

    artwork->drawUnlitBar (g, hangs ? below : above);
    artwork->drawLitBar (g, hangs ? above : below, state.style);

    if (state.over)
    {
        g.setColour (findColour (VerdantineLookAndFeel::meterClipColourId));
        g.fillRect (getOverLineArea (state.column));
    }
}

int TickMeter::getBarRow (const ChannelState& state) const
{
    // The solid bar has nothing to show above 0 dB, and must not blank the over line there.
    const auto highestRow = state.mode == Mode::average ? scale.getZeroRow() : 0;
    // At height 200 and scale 1, +6 dB lies at row -34, which becomes 0 for a striped bar and 38
    // for an average.
    return std::max (highestRow,
                     std::min (scale.getRowOf (state.currentLevel), scale.getBottomRow()));
}

juce::Rectangle<int> TickMeter::getColumnArea (int column) const
{
    const auto left = layout == Layout::scaleOnLeft ? uiScale.pixels (MeterArtwork::scaleWidth) : 0;
    return { left + column * columnWidth, 0, columnWidth, getHeight() };
}

juce::Rectangle<int> TickMeter::getAverageBarArea (int column) const
{
    // The extra gap goes on the side that faces the scale. At scale 1 a column of 26 gives a bar
    // 15 wide, starting 7 pixels in with the scale on the left and 4 with it on the right.
    const auto gapOnLeft = layout == Layout::scaleOnLeft ? MeterArtwork::gapBesideBar : 0.0f;
    const auto width = static_cast<float> (columnWidth)
                       - uiScale.scaled (MeterArtwork::gapBesideBar + 2.0f * averageBarInset);

    return getColumnArea (column)
        .translated (uiScale.pixels (gapOnLeft + averageBarInset), 0)
        .withWidth (std::max (0, static_cast<int> (width)));
}

juce::Rectangle<int> TickMeter::getOverLineArea (int column) const
{
    return getColumnArea (column)
        .withY (scale.getZeroRow() - MeterArtwork::overLineOffset)
        .withHeight (1);
}
