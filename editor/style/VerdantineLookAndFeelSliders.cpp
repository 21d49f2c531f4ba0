/*
 * Draws linear and rotary sliders as stroked lines. A linear slider gets its track first and its
 * thumb on top, and both scale the same pixel position to the slider's own bounds, so a change to
 * one mapping has to be matched in the other. The thumb of a slider with a parameter shows the
 * parameter's name, whose measured width sets the thumb's width and, in a horizontal slider, also
 * shortens the track. A rotary slider follows a SquareTrack, with a line from the value's point to
 * the centre.
 */
#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"
#include "editor/style/SquareTrack.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/ParameterSlider.h"
#include "processor/parameters/VerdantineParameter.h"

#include <cmath>
#include <optional>

namespace
{
using drawing::pixelCentre;
using Style = juce::Slider::SliderStyle;

// The height of a vertical thumb and the upper limit for a horizontal one, which shrinks with a
// lower slider.
constexpr float thumbHeight = 24.0f;
constexpr float namelessThumbWidth = 36.0f;
constexpr float namelessTrackInset = 24.0f;
// Comes off the box height to give the font height and is added to the text's width: a box 24 high
// measures the name at height 22 and adds 2.
constexpr float nameMargin = 2.0f;

// Bar styles count as well. Styles with two or three thumbs match neither this nor `isHorizontal`,
// so they get no track and no brackets.
bool isVertical (Style style)
{
    return style == Style::LinearVertical || style == Style::LinearBarVertical;
}

bool isHorizontal (Style style)
{
    return style == Style::LinearHorizontal || style == Style::LinearBar;
}

/** The name that the thumb of a slider with a parameter carries. */
std::optional<juce::String> findThumbName (const juce::Slider& slider)
{
    // This also limits the thumb's width, since `layOutHorizontalThumb` sets no maximum of its
    // own.
    constexpr int maximumLength = 15;

    // The cast gives null for a slider of another class, which then has no name and gets the
    // nameless sizes.
    if (const auto* bound = dynamic_cast<const ParameterSlider*> (&slider))
        return bound->getParameter().getName (maximumLength);

    return std::nullopt;
}

/** The room that the slider's name needs in a box of this height. */
float measureName (const juce::Slider& slider, float boxHeight, float widthWithoutName)
{
    const auto name = findThumbName (slider);

    if (! name.has_value())
        return widthWithoutName;

    return fonts::regular (boxHeight - nameMargin).getStringWidthFloat (*name) + nameMargin;
}

// The parts in painting order: the face is filled to hide the track, the name goes into the text
// box and the brackets are stroked last. A default thumb has an empty face and no brackets.
struct Thumb
{
    juce::Rectangle<float> face;
    juce::Rectangle<float> textBox { -1.0f, -1.0f, 10.0f, thumbHeight };
    juce::Path brackets;
};

// Scales the position to the room the thumb can move in. In a slider 124 high, position 31 gives a
// top of (124 - 24) * 31 / 124 = 25 and a centre of 37, which is also where the value line ends.
Thumb layOutVerticalThumb (const juce::Slider& slider, float position)
{
    constexpr float armLength = 8.0f;

    const auto bounds = slider.getLocalBounds().toFloat();
    // The slider's width is the limit, so a long name cannot push the brackets out of the
    // component.
    const auto width =
        juce::jmin (measureName (slider, thumbHeight, namelessThumbWidth), bounds.getWidth());
    const auto y = (bounds.getHeight() - thumbHeight) * position / bounds.getHeight();

    // The brackets run 1 inside the thumb's edge. The face is then derived from this frame, after
    // `pixelCentre`, and not from the raw position, so fill and brackets move together.
    const auto frame = juce::Rectangle<float>::leftTopRightBottom (
        pixelCentre (bounds.getCentreX() - width / 2.0f + 1.0f), pixelCentre (y + 1.0f),
        pixelCentre (bounds.getCentreX() + width / 2.0f - 1.0f),
        pixelCentre (y + thumbHeight - 1.0f));
    const juce::Rectangle face (frame.getX() - 1.0f, frame.getY() - 1.0f, width, thumbHeight);

    return { face, face, drawing::sideBrackets (frame, armLength) };
}

// The thumb is as wide as its name, so its travel is what the name leaves over: in a slider 200
// wide with a thumb of 40, position 200 gives x = 160 and the right edge meets the slider's end.
Thumb layOutHorizontalThumb (const juce::Slider& slider, float position)
{
    const auto bounds = slider.getLocalBounds().toFloat();
    const auto height = juce::jmin (bounds.getHeight(), thumbHeight);
    const auto width = measureName (slider, height, namelessThumbWidth);
    const auto x = (bounds.getWidth() - width) * position / bounds.getWidth();
    const auto top = bounds.getCentreY() - height / 2.0f + 1.0f;
    const auto bottom = bounds.getCentreY() + height / 2.0f - 1.0f;
    // In a slider 24 high the arms are 6 long: top is 1, bottom is 23, and `capBrackets` gets 7
    // and 17, all before `pixelCentre`.
    const auto armLength = height / 4.0f;

    const auto frame = juce::Rectangle<float>::leftTopRightBottom (
        pixelCentre (x + 1.0f), pixelCentre (top), pixelCentre (x + width - 1.0f),
        pixelCentre (bottom));
    const juce::Rectangle face (frame.getX() - 1.0f, 0.0f, width, height);

    return { face, face.withY (top - 1.0f),
             drawing::capBrackets (frame, pixelCentre (top + armLength),
                                   pixelCentre (bottom - armLength)) };
}

// Cuts position and size separately, so the text box keeps its whole-number size while the thumb
// moves by fractions: x 10.7 and width 30.9 become 10 and 30.
juce::Rectangle<int> truncated (juce::Rectangle<float> area)
{
    return { static_cast<int> (area.getX()), static_cast<int> (area.getY()),
             static_cast<int> (area.getWidth()), static_cast<int> (area.getHeight()) };
}
} // namespace

void VerdantineLookAndFeel::drawLinearSlider (juce::Graphics& g,
                                              int x,
                                              int y,
                                              int width,
                                              int height,
                                              float position,
                                              float minPosition,
                                              float maxPosition,
                                              Style style,
                                              juce::Slider& slider)
{
    drawLinearSliderBackground (g, x, y, width, height, position, minPosition, maxPosition, style,
                                slider);
    drawLinearSliderThumb (g, x, y, width, height, position, minPosition, maxPosition, style,
                           slider);
}

void VerdantineLookAndFeel::drawLinearSliderBackground (juce::Graphics& g,
                                                        int /*x*/,
                                                        int /*y*/,
                                                        int /*width*/,
                                                        int height,
                                                        float position,
                                                        float /*minPosition*/,
                                                        float /*maxPosition*/,
                                                        Style style,
                                                        juce::Slider& slider)
{
    const auto bounds = slider.getLocalBounds().toFloat();
    const auto colour = slider.findColour (juce::Slider::trackColourId);

    // The track is inset by half a thumb at each end, so that the value line ends under the
    // thumb's centre.
    const auto along = [] (float length, float inset, float unmapped)
    { return pixelCentre ((length - inset) * unmapped / length + inset / 2.0f); };

    // The full track goes first in a colour halfway to the background, then the part from the
    // start to the value covers it in the full colour. The other order would bury the value line.
    const auto draw =
        [&] (juce::Point<float> start, juce::Point<float> value, juce::Point<float> end)
    {
        drawing::stroke (g, drawing::polyline ({ start, end }),
                         colour.interpolatedWith (scheme.background, 0.5f));
        drawing::stroke (g, drawing::polyline ({ start, value }), colour);
    };

    if (isVertical (style))
    {
        const auto x = pixelCentre (bounds.getCentreX());
        const auto length = bounds.getHeight();

        // Starts at the bottom, because JUCE's vertical positions grow downwards while the value
        // grows upwards. At height 124 the track runs from 112 up to 12.
        draw ({ x, pixelCentre (length - thumbHeight / 2.0f) },
              { x, along (length, thumbHeight, position) },
              { x, pixelCentre (thumbHeight / 2.0f) });
    }
    else if (isHorizontal (style))
    {
        const auto y = pixelCentre (static_cast<float> (height) / 2.0f);
        const auto length = bounds.getWidth();
        // Measures the same name as the thumb does. With a name width of 60 in a slider 200 wide
        // and 24 high, position 50 ends the line at (200 - 60) * 50 / 200 + 30 = 65, the centre of
        // a thumb that starts at 35.
        const auto inset = measureName (slider, bounds.getHeight(), namelessTrackInset);

        draw ({ pixelCentre (inset / 2.0f), y }, { along (length, inset, position), y },
              { pixelCentre (length - inset / 2.0f), y });
    }
}

void VerdantineLookAndFeel::drawLinearSliderThumb (juce::Graphics& g,
                                                   int /*x*/,
                                                   int /*y*/,
                                                   int /*width*/,
                                                   int /*height*/,
                                                   float position,
                                                   float /*minPosition*/,
                                                   float /*maxPosition*/,
                                                   Style style,
                                                   juce::Slider& slider)
{
    Thumb thumb;

    if (isVertical (style))
        thumb = layOutVerticalThumb (slider, position);
    else if (isHorizontal (style))
        thumb = layOutHorizontalThumb (slider, position);

    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.fillRect (thumb.face);

    const auto colour = slider.findColour (juce::Slider::thumbColourId);

    g.setColour (colour);
    g.setFont (fonts::regular (fonts::defaultHeight));
    // The box was measured with a font height taken from the thumb, not with the default height
    // set here, so `drawFittedText` squeezes the line if it is too wide.
    g.drawFittedText (findThumbName (slider).value_or (juce::String()), truncated (thumb.textBox),
                      juce::Justification::centred, 1);

    drawing::stroke (g, thumb.brackets, colour);
}

void VerdantineLookAndFeel::drawRotarySlider (juce::Graphics& g,
                                              int /*x*/,
                                              int /*y*/,
                                              int width,
                                              int height,
                                              float proportion,
                                              float /*startAngle*/,
                                              float /*endAngle*/,
                                              juce::Slider& slider)
{
    constexpr float thickness = 2.0f;

    const auto bounds = juce::Rectangle (width, height).toFloat();
    const auto side = juce::jmin (bounds.getWidth(), bounds.getHeight());
    const auto square = bounds.withSizeKeepingCentre (side, side);
    // The largest centred square holds the track. In an area of 100 by 60 it is 60 wide and starts
    // at x = 20, so the two x values passed are 32 and 68.
    const SquareTrack track (square, square.getX() + 0.2f * side, square.getX() + 0.8f * side);
    // The outline colour marks the value and its pointer, and the fill colour the whole track
    // beneath, which is drawn first.
    const auto valueColour = slider.findColour (juce::Slider::rotarySliderOutlineColourId);

    drawing::stroke (g, track.getPath(), slider.findColour (juce::Slider::rotarySliderFillColourId),
                     thickness);
    drawing::stroke (g, track.getPathUpTo (proportion), valueColour, thickness);
    drawing::stroke (g, drawing::polyline ({ track.getPointAt (proportion), bounds.getCentre() }),
                     valueColour, thickness);
}
