/*
 * Paints a meter's scale and bars into images at device resolution, so that later drawing is a
 * plain image fill. The constructor renders the scale, the unlit bar and the average bar; a lit
 * bar is rendered when its style is first drawn, and then kept. Bars are laid out in the meter's
 * own units under a scaling transform, while the scale's text is placed directly in device pixels.
 * An image keeps the height and colours it was rendered with.
 */
#include "editor/displays/MeterArtwork.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
using Ids = VerdantineLookAndFeel;

constexpr std::size_t middleColourTick = 2;
constexpr float styleContrast = 0.4f;

/** The images are painted as tiles. Between two screen pixels, a tile's neighbour would show. */
constexpr int tileGap = 2;
} // namespace

// The meter needs its height and colours by now, since the rendering below reads both. The
// settings must be stored before the first render call.
MeterArtwork::MeterArtwork (const juce::Component& meterToDraw, const Settings& settingsToUse)
    : meter (meterToDraw),
      settings (settingsToUse)
{
    const auto unlit = meter.findColour (Ids::panelBackgroundColourId);

    scaleImage = renderScale();
    unlitBar = renderBarImage ({ unlit, unlit, unlit, unlit });
    averageBar = renderAverageBarImage();
}

void MeterArtwork::drawScale (juce::Graphics& g, juce::Rectangle<int> area) const
{
    draw (g, scaleImage, area);
}

void MeterArtwork::drawUnlitBar (juce::Graphics& g, juce::Rectangle<int> area) const
{
    draw (g, unlitBar, area);
}

void MeterArtwork::drawAverageBar (juce::Graphics& g, juce::Rectangle<int> area) const
{
    draw (g, averageBar, area);
}

void MeterArtwork::drawLitBar (juce::Graphics& g, juce::Rectangle<int> area, BarStyle style)
{
    auto& image = litBars[static_cast<std::size_t> (style)];

    if (image.isNull())
        image = renderBarImage (getColours (style));

    draw (g, image, area);
}

MeterArtwork::BarColours MeterArtwork::getColours (BarStyle style) const
{
    // Derives four shades from one base colour, whereas the standard style looks up four separate
    // colours.
    const auto shadesOf = [this] (int colourId) -> BarColours
    {
        const auto base = meter.findColour (colourId);
        const auto bright = base.brighter (styleContrast);
        return { bright, bright, base, base.darker (styleContrast) };
    };

    switch (style)
    {
        case BarStyle::style1: return shadesOf (Ids::meterStyle1ColourId);
        case BarStyle::style2: return shadesOf (Ids::meterStyle2ColourId);
        case BarStyle::style3: return shadesOf (Ids::meterStyle3ColourId);
        // Leaves the switch for the return below, which also gives any value outside the enum a
        // set of colours.
        case BarStyle::standard: break;
    }

    return { meter.findColour (Ids::meterClipColourId), meter.findColour (Ids::meterTopColourId),
             meter.findColour (Ids::meterMiddleColourId),
             meter.findColour (Ids::meterBottomColourId) };
}

juce::Image MeterArtwork::makeBlankImage (int width) const
{
    const auto inDevicePixels = [this] (int length)
    {
        // Rounded up so that a fraction of a pixel is still covered: 25 units at a scale of 1.25
        // make 31.25, hence 32 pixels, and 34 with the gap.
        const auto exact = static_cast<float> (length) * settings.displayScale;
        return static_cast<int> (std::ceil (exact)) + tileGap;
    };

    juce::Image image (juce::Image::RGB, inDevicePixels (width), inDevicePixels (meter.getHeight()),
                       false);
    // The image is created without being cleared, so this gives every pixel a defined colour,
    // including the gap and the rows between stripes.
    image.clear (image.getBounds(), meter.findColour (Ids::backgroundColourId));
    return image;
}

juce::Image MeterArtwork::renderScale() const
{
    auto image = makeBlankImage (settings.uiScale.pixels (scaleWidth));
    juce::Graphics g (image);

    // No transform is set on this `Graphics`, so sizes and positions are converted to device
    // pixels by hand.
    const auto unit = settings.uiScale.scaled (settings.displayScale);
    const auto textHeight = headerRowHeight * unit;
    const auto justification = settings.layout == Layout::scaleOnLeft
                                   ? juce::Justification::centredRight
                                   : juce::Justification::centredLeft;

    const auto write = [&] (const juce::String& text, float top)
    {
        // Ends where the tile gap begins, so right-justified text stays out of it: in an image 47
        // pixels wide, the row covers pixels 1 to 44.
        const juce::Rectangle<int> row (1, static_cast<int> (top), image.getWidth() - tileGap - 1,
                                        static_cast<int> (textHeight));
        g.drawFittedText (text, row, justification, 1);
    };

    g.setFont (meter.getLookAndFeel().getPopupMenuFont().withHeight (textHeight));
    g.setColour (
        meter.findColour (Ids::foregroundColourId)
            .interpolatedWith (meter.findColour (Ids::backgroundColourId), settings.textDimming));

    write ("Peak", 0.0f);
    write ("RMS", rmsRowTop * unit);

    for (std::size_t tick = 0; tick < MeterScale::numTicks; ++tick)
    {
        // Tick rows are in the meter's units. Row 40 at a display scale of 2 has its centre at 80,
        // so text 20 pixels high starts at 70.
        const auto centre =
            static_cast<float> (settings.scale.getTickRow (tick)) * settings.displayScale;
        write (juce::String (MeterScale::tickLevels[tick]) + (tick == 0 ? "dB" : ""),
               centre - textHeight / 2.0f);
    }

    return image;
}

juce::Image MeterArtwork::renderBarImage (const BarColours& colours) const
{
    const auto width = settings.columnWidth;
    const auto zeroRow = settings.scale.getZeroRow();
    const auto barLeft =
        settings.layout == Layout::scaleOnLeft ? settings.uiScale.pixels (gapBesideBar) : 0;
    // The gap is on the side that faces the scale. In a column of 20 with a gap of 2, the bar
    // covers 2 to 19 or 0 to 17. The lower bound keeps a very narrow column from giving a negative
    // width.
    const auto barWidth = std::max (
        0, static_cast<int> (static_cast<float> (width) - settings.uiScale.scaled (gapBesideBar)));

    juce::RectangleList<int> stripes;

    // Paints every second row, so the background shows between the stripes. The rows cannot
    // overlap, hence no merging is needed.
    for (auto row = zeroRow; row < meter.getHeight(); row += 2)
    {
        const auto isTick = settings.scale.isTickRow (row);
        stripes.addWithoutMerging ({ isTick ? 0 : barLeft, row, isTick ? width : barWidth, 1 });
    }

    auto image = makeBlankImage (width);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (settings.displayScale));

    fillWithGradients (g, stripes, colours);
    // Replaces the gradient as the fill, and comes after it so that the line covers the stripe on
    // the zero row.
    g.setColour (colours.line);
    g.fillRect (0, zeroRow, width, 1);
    g.fillRect (0, zeroRow - overLineOffset, width, 1);
    return image;
}

juce::Image MeterArtwork::renderAverageBarImage() const
{
    auto image = makeBlankImage (settings.columnWidth);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (settings.displayScale));

    // A solid block rather than stripes. It is as wide as the meter, and the image's edge cuts it
    // to one column.
    const auto bar = meter.getLocalBounds().withTop (settings.scale.getZeroRow());
    fillWithGradients (g, bar, getColours (BarStyle::standard));
    return image;
}

void MeterArtwork::fillWithGradients (juce::Graphics& g,
                                      const juce::RectangleList<int>& shape,
                                      const BarColours& colours) const
{
    const auto top = static_cast<float> (settings.scale.getZeroRow());
    const auto middle = static_cast<float> (settings.scale.getTickRow (middleColourTick) + 2);
    const auto bottom = static_cast<float> (meter.getHeight());

    // Keeps the divisor below positive and the middle colour strictly between the ends. Otherwise
    // the shape is left unpainted.
    if (middle <= top || bottom <= middle)
        return;

    auto gradient = juce::ColourGradient::vertical (colours.top, top, colours.bottom, bottom);
    // With the top at 20, the middle at 62 and the bottom at 230, the middle colour sits at 42 /
    // 210 = 0.2.
    gradient.addColour ((middle - top) / (bottom - top), colours.middle);
    g.setGradientFill (gradient);

    juce::Path path;

    for (const auto& rectangle : shape)
        path.addRectangle (rectangle);

    g.fillPath (path);
}

void MeterArtwork::draw (juce::Graphics& g,
                         const juce::Image& image,
                         juce::Rectangle<int> area) const
{
    // As a fill, since drawing it through a clip of many rectangles costs several times as much.
    g.setFillType ({ image, juce::AffineTransform::scale (1.0f / settings.displayScale)
                                .translated (static_cast<float> (area.getX()), 0.0f) });
    // The image is shifted by the area's x but not its y, so its top stays at the meter's top. An
    // area that starts at row 50 therefore shows the bar from row 50 down, and a bar's height is
    // set by the area alone.
    g.fillRect (area);
}
