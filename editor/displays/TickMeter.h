#pragma once

#include "editor/displays/MeterArtwork.h"
#include "editor/displays/MeterDisplayBase.h"
#include "editor/style/ValueLookAndFeel.h"
#include "editor/widgets/ManagedTimer.h"
#include "editor/widgets/VerdantineLabel.h"

#include <memory>
#include <optional>

/** Columns of level bars beside a dB scale, with a held peak and an RMS read-out above each.
    A click on the read-outs clears the holds. Message thread only.

    While it is on screen it reads its histories at every tick and repaints the rows that changed.
*/
class TickMeter final : public MeterDisplayBase, private ManagedTimer
{
public:
    using Layout = MeterArtwork::Layout;
    using BarStyle = MeterArtwork::BarStyle;

    enum class Mode
    {
        peak,    ///< a striped bar that rises, and holds its highest level
        minimum, ///< a striped bar that hangs from the top, and holds its lowest level
        average  ///< a narrow solid bar, drawn over the ones added before it
    };

    /** At a text strength of 0 the scale fades into the background; at 1 it is not dimmed. */
    TickMeter (Layout, float scaleTextStrength, ManagedTimerSource&, UiScale);

    /** Returns the channel's index. The history must outlive the meter. */
    int addMeter (const DisplayChannelDB&, int column, Mode, BarStyle = BarStyle::standard);

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    struct ChannelState
    {
        int column = 0;
        Mode mode = Mode::peak;
        BarStyle style = BarStyle::standard;
        std::unique_ptr<VerdantineLabel> readOut;

        int readerIndex = 0;
        float currentLevel = 0.0f, heldLevel = 0.0f;
        bool over = false;
        int levelRow = 0;
    };

    // Every channel has its state, which only addMeter provides.
    using MeterDisplayBase::addChannel;
    using MeterDisplayBase::clearChannels;
    using MeterDisplayBase::removeChannel;

    void managedTimerCallback() override;
    void resetChannelState (ChannelState&, const DisplayChannelDB&);
    void updateChannelState (ChannelState&, const DisplayChannelDB&);
    void updateReadOut (ChannelState&);
    void paintChannel (juce::Graphics&, const ChannelState&);

    [[nodiscard]] int getBarRow (const ChannelState&) const;
    [[nodiscard]] juce::Rectangle<int> getColumnArea (int column) const;
    [[nodiscard]] juce::Rectangle<int> getAverageBarArea (int column) const;
    [[nodiscard]] juce::Rectangle<int> getOverLineArea (int column) const;

    const Layout layout;
    const float textDimming;
    const UiScale uiScale;

    int columnCount = 0;
    int columnWidth = 0;
    MeterScale scale;

    // Rendered by the first paint that needs it, so a page that is never shown costs nothing.
    std::optional<MeterArtwork> artwork;

    // Before the read-outs that use it, so that it outlives them.
    ValueLookAndFeel valueLookAndFeel;
    std::vector<ChannelState> channelStates;
};
