#pragma once

#include "editor/displays/MeterScale.h"
#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Everything of a level meter that does not change with the level, rendered once in device pixels
    so that painting the meter only copies rows. Message thread only.
*/
class MeterArtwork
{
public:
    // Lengths at scale 1.
    static constexpr float scaleWidth = 20;
    static constexpr float headerRowHeight = 12;
    static constexpr float rmsRowTop = headerRowHeight + 6;
    static constexpr float gapBesideBar = 3;

    /** The line that stays lit after an overload lies this many rows above 0 dB. */
    static constexpr int overLineOffset = 2;

    enum class Layout
    {
        scaleOnLeft,
        scaleOnRight
    };

    enum class BarStyle
    {
        standard,
        style1,
        style2,
        style3
    };

    struct Settings
    {
        Layout layout;
        MeterScale scale;
        int columnWidth;
        float textDimming;
        UiScale uiScale;
        float displayScale;
    };

    /** Takes the height, the colours and the font of the meter, which must outlive the artwork. */
    MeterArtwork (const juce::Component& meterToDraw, const Settings&);

    [[nodiscard]] float getDisplayScale() const noexcept { return settings.displayScale; }

    /** Each of these puts the top left corner of its picture at (area.getX(), 0) and draws the part
        of it that lies in the area.
    */
    void drawScale (juce::Graphics&, juce::Rectangle<int> area) const;
    void drawUnlitBar (juce::Graphics&, juce::Rectangle<int> area) const;
    void drawAverageBar (juce::Graphics&, juce::Rectangle<int> area) const;

    /** Renders a style when it is first asked for. */
    void drawLitBar (juce::Graphics&, juce::Rectangle<int> area, BarStyle);

private:
    struct BarColours
    {
        juce::Colour line, top, middle, bottom;
    };

    [[nodiscard]] BarColours getColours (BarStyle) const;
    [[nodiscard]] juce::Image makeBlankImage (int width) const;
    [[nodiscard]] juce::Image renderScale() const;
    [[nodiscard]] juce::Image renderBarImage (const BarColours&) const;
    [[nodiscard]] juce::Image renderAverageBarImage() const;
    void
    fillWithGradients (juce::Graphics&, const juce::RectangleList<int>&, const BarColours&) const;
    void draw (juce::Graphics&, const juce::Image&, juce::Rectangle<int> area) const;

    const juce::Component& meter;
    Settings settings;
    juce::Image scaleImage, unlitBar, averageBar;
    std::array<juce::Image, 4> litBars;
};
