/*
 * Divides the page by cutting strips off a shrinking rectangle, so the order of the cuts decides
 * who gets the space. The gain columns leave the sides first at full height, then the top row,
 * heading, bands and bottom row share the middle from top to bottom. Nothing is stored between
 * calls: the result depends only on the page's area and the scale.
 */
#include "editor/pages/main/MainPageLayout.h"

namespace
{
using Area = MainPageLayout::Area;

// Lengths at scale 1.
constexpr float smallGap = 4;
constexpr float gap = 8;
constexpr float margin = 16;
constexpr float captionHeight = 14;
constexpr float controlHeight = 23;
constexpr float gainColumnWidth = 60;
constexpr float dividerWidth = 32;
constexpr float topRowHeight = 35;
constexpr float gapBelowTopRow = 22;
constexpr float makerLogoWidth = 208;
constexpr float productLogoWidth = 170;
constexpr float switchGroupHeight = 24;
constexpr float switchUnit = 80;
constexpr float rowUnit = 85;

/** A length in whole pixels plus an adjustment that is not truncated until it has been added. */
int adjustedPixels (UiScale scale, float length, float adjustment)
{
    // At scale 1 a length of 80 with an adjustment of -60 gives 20.
    return static_cast<int> (static_cast<float> (scale.pixels (length))
                             + scale.scaled (adjustment));
}

MainPageLayout::GainColumn
layOutGainColumn (Area column, Area dividerStrip, Area page, UiScale scale)
{
    MainPageLayout::GainColumn result;
    result.caption = column.removeFromTop (scale.pixels (captionHeight));
    column.removeFromTop (scale.pixels (smallGap));
    result.knob = column.removeFromTop (scale.pixels (controlHeight));
    column.removeFromTop (scale.pixels (6));
    // The meter takes whatever height is left, and so absorbs every change of the page's height.
    result.meter = column;

    // These are coordinates rather than lengths, so the page must start at y = 0, as local bounds
    // do. At scale 1 a page 600 high gets a line from 40 to 595. On a very short page withBottom()
    // yields a height of 0, not a negative one.
    const auto bottom = static_cast<int> (static_cast<float> (page.getHeight()) - scale.scaled (5));
    result.divider = dividerStrip.withY (scale.pixels (40)).withBottom (bottom);
    return result;
}

void layOutTopRow (MainPageLayout& layout, Area row, UiScale scale)
{
    constexpr float logoOverhang = 12;

    row.removeFromLeft (scale.pixels (smallGap));
    // The slot is 220 wide at scale 1, and the logo then grows by 12 on every side to 244,
    // reaching beyond its row.
    layout.makerLogo = row.removeFromLeft (adjustedPixels (scale, makerLogoWidth, logoOverhang))
                           .expanded (scale.pixels (logoOverhang));
    row.removeFromLeft (scale.pixels (margin));
    layout.productLogo =
        row.removeFromRight (scale.pixels (productLogoWidth)).reduced (scale.pixels (7));
    row.removeFromRight (scale.pixels (margin));

    // At scale 1 the group is 164 wide, of which the controls and gaps use 60 + 4 + 20 + 4 + 60 =
    // 148.
    const auto groupWidth = scale.pixels (smallGap) + 2 * scale.pixels (switchUnit);
    const auto group = row.removeFromLeft (groupWidth)
                           .withSizeKeepingCentre (groupWidth, scale.pixels (switchGroupHeight));
    const auto wideControl = adjustedPixels (scale, switchUnit, -20);

    auto switches = group.reduced (0, 1);
    layout.activeSwitch = switches.removeFromLeft (wideControl);
    switches.removeFromLeft (scale.pixels (smallGap));
    layout.deltaSwitch = switches.removeFromLeft (adjustedPixels (scale, switchUnit, -60));
    switches.removeFromLeft (scale.pixels (smallGap));
    layout.mixKnob =
        switches.removeFromLeft (wideControl).withY (group.getY()).withHeight (group.getHeight());
}

MainPageLayout::Band layOutBand (Area column, UiScale scale)
{
    const auto width = static_cast<float> (column.getWidth());
    const auto halfGap = scale.pixels (smallGap) / 2;
    // A column 150 wide at scale 1 gives 19.5 - 2, cut to 17. Without the maximum, a column of
    // width 0 would ask for -2.
    const auto buttonWidth =
        std::max (0, static_cast<int> (0.13f * width - static_cast<float> (halfGap)));

    // The same column loses 55 on each side, which leaves 40 for 17 + 4 + 17.
    auto buttons = column.removeFromBottom (scale.pixels (controlHeight))
                       .reduced (static_cast<int> (0.37f * width), halfGap);
    column.removeFromBottom (scale.pixels (gap) - 2);

    MainPageLayout::Band band;
    band.strip = column;
    band.mute = buttons.removeFromLeft (buttonWidth);
    buttons.removeFromLeft (scale.pixels (smallGap));
    band.solo = buttons.removeFromLeft (buttonWidth);
    return band;
}

MainPageLayout::Section layOutSection (Area column, int unit)
{
    MainPageLayout::Section section;
    // With a unit of 85 the parts are 21, 10, 28, 10 and 28 high. A cut never takes more than is
    // left, so in a row 93 high the knob gets the remaining 24.
    section.caption = column.removeFromTop (unit / 4);
    column.removeFromTop (unit / 8);
    section.onSwitch = column.removeFromTop (unit / 3);
    column.removeFromTop (unit / 8);
    section.knob = column.removeFromTop (unit / 3);
    return section;
}

void layOutBottomRow (MainPageLayout& layout, Area row, UiScale scale)
{
    const auto unit = scale.pixels (rowUnit);
    const auto quarter = row.getWidth() / 4;
    const auto sixteenth = row.getWidth() / 16;

    layout.sidechain = layOutSection (row.removeFromLeft (quarter).reduced (sixteenth, 0), unit);
    // Grows the caption by an eighth of a unit both up and down, which fills the gap above the
    // switch and keeps the text's centre in place.
    layout.sidechain.caption.expand (0, unit / 8);

    auto centre = row.removeFromLeft (2 * quarter);
    layout.separation = centre.removeFromTop (2 * unit / 3);
    layout.waveform = centre.removeFromTop (unit / 2)
                          .translated (0, scale.pixels (10))
                          .reduced (scale.pixels (5), 0);

    // Takes the rest instead of a computed quarter, so pixels lost in the divisions end up here:
    // of a width of 643 the limiter gets 163 before its sides are trimmed.
    layout.limiter = layOutSection (row.reduced (sixteenth, 0), unit);
}
} // namespace

MainPageLayout MainPageLayout::within (Area page, UiScale scale)
{
    MainPageLayout layout;

    auto area = page.reduced (scale.pixels (smallGap), 0);
    area.removeFromTop (scale.pixels (margin));

    // The column has to be cut before its divider's strip. A named value ensures that, since the
    // order in which a call's arguments are evaluated is unspecified.
    const auto left = area.removeFromLeft (scale.pixels (gainColumnWidth));
    layout.input =
        layOutGainColumn (left, area.removeFromLeft (scale.pixels (dividerWidth)), page, scale);
    const auto right = area.removeFromRight (scale.pixels (gainColumnWidth));
    layout.output =
        layOutGainColumn (right, area.removeFromRight (scale.pixels (dividerWidth)), page, scale);

    area.removeFromBottom (scale.pixels (margin));
    layOutTopRow (layout, area.removeFromTop (scale.pixels (topRowHeight)), scale);
    // Taken before the rows below are cut, so the text covers them all but leaves the active
    // switch in the top row uncovered.
    layout.bypassText = area;

    area.removeFromTop (scale.pixels (gapBelowTopRow));
    layout.heading = area.removeFromTop (scale.pixels (rowUnit) / 3);

    auto bandsArea = area.removeFromTop ((scale.pixels (rowUnit) + scale.pixels (gap)) * 3
                                         + scale.pixels (controlHeight));
    bandsArea.removeFromTop (scale.pixels (gap));

    // The width comes from the uncut area, because bandsArea gets narrower with each pass.
    for (auto& band : layout.bands)
        band = layOutBand (bandsArea.removeFromLeft (area.getWidth() / 4), scale);

    area.removeFromTop (6 * scale.pixels (gap));
    layOutBottomRow (layout, area.removeFromTop (scale.pixels (gap) + scale.pixels (rowUnit)),
                     scale);
    return layout;
}
