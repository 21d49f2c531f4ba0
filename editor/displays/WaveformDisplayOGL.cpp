/*
 * Draws level histories as scrolling lines, either through a shared OpenGL pass or, without a
 * renderer, in paint(). The timer gathers visibility, brightness and position into a snapshot, the
 * view, which both ways of drawing read. The lock guards what the pass uses: channels, traces,
 * height range, vertices and view. Methods that change any of these take it, while painting reads
 * them without it, on the same thread that makes the changes. Traces and the base class's channels
 * are parallel lists, so both must change under one hold of the lock.
 */
#include "editor/displays/WaveformDisplayOGL.h"

#include "dsp/meters/DisplayChannelDB.h"
#include "editor/opengl/ManagedOpenGLRenderer.h"
#include "editor/style/Fonts.h"
#include "editor/style/UiScale.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/VerdantineContext.h"
#include "processor/parameters/VerdantineParameterBool.h"
#include "processor/parameters/VerdantineParameterFloat.h"

namespace
{
constexpr std::size_t longestHistory = 65535;
constexpr std::size_t floatsPerVertexPair = 4;
constexpr float dimmestVisiblePercent = 1.0f;
constexpr float paintedLineThickness = 2.0f;

constexpr float legendFontHeight = 15.0f;
constexpr float legendGap = 10.0f;
constexpr int legendTop = 2;

// Null is refused here too, so callers need no check of their own.
bool isDrawable (const DisplayChannelDB* channel)
{
    return channel != nullptr && channel->getRing().size() <= longestHistory;
}

float getLevel (const DisplayChannelDB::Entry& entry, WaveformDisplayOGL::Value value)
{
    switch (value)
    {
        case WaveformDisplayOGL::Value::lower: return entry.lower();
        case WaveformDisplayOGL::Value::upper: return entry.upper();
        case WaveformDisplayOGL::Value::mean: break;
    }

    return 0.5f * (entry.lower() + entry.upper());
}

/** From the oldest entry to the newest. */
void forEachLevel (const DisplayChannelDB& channel,
                   WaveformDisplayOGL::Value value,
                   auto&& callback)
{
    // The writer's next slot holds the oldest entry. In a ring of 8 with the write index at 3, the
    // order is 3 to 7, then 0 to 2. The mask needs a size that is a power of two.
    const auto ring = channel.getRing();
    const auto oldest = static_cast<std::size_t> (channel.getWriteIndex());

    for (std::size_t i = 0; i < ring.size(); ++i)
        callback (getLevel (ring[(oldest + i) & (ring.size() - 1)], value));
}
} // namespace

WaveformDisplayOGL::WaveformDisplayOGL (const VerdantineContext& contextOfPage)
    : ManagedTimer (contextOfPage.timerSource),
      context (contextOfPage),
      heights (DisplayChannelDB::floorDb, 0.0f, 0.0f)
{
    // The painted picture is cached, so whatever changes the legend or the painted lines has to
    // call repaint().
    setBufferedToImage (true);
    updateView();
}

WaveformDisplayOGL::~WaveformDisplayOGL()
{
    // Detaches while the lock, the traces and the vertices still exist, since members are
    // destroyed only after this body.
    setRenderer (nullptr);
}

int WaveformDisplayOGL::addChannel (const DisplayChannelDB* channel,
                                    juce::Colour colour,
                                    const juce::String& name,
                                    Value value)
{
    if (! isDrawable (channel))
        return notAdded;

    // Painting happens later on this thread, so asking for it before the change is fine and keeps
    // the call outside the lock.
    repaint();

    const juce::ScopedLock scopedLock (lock);
    // The buffer has to fit the new history before a pass can draw it, hence under the same hold
    // of the lock.
    reserveVertices (*channel);
    traces.push_back ({ colour, name, value });
    return MeterDisplayBase::addChannel (channel);
}

int WaveformDisplayOGL::addChannel (const DisplayChannelDB* channel)
{
    // An empty name keeps the trace out of the legend.
    return addChannel (channel, findColour (VerdantineLookAndFeel::waveformColourId), {},
                       Value::mean);
}

bool WaveformDisplayOGL::removeChannel (int index)
{
    repaint();

    const juce::ScopedLock scopedLock (lock);

    // The base class checks the index, so the erase below runs only for a trace that exists.
    if (! MeterDisplayBase::removeChannel (index))
        return false;

    traces.erase (traces.begin() + index);
    return true;
}

void WaveformDisplayOGL::setChannel (int index, const DisplayChannelDB* channel)
{
    if (! isDrawable (channel))
        return;

    const juce::ScopedLock scopedLock (lock);
    // The new history may be longer than the old one. The trace keeps its colour, name and value.
    reserveVertices (*channel);
    MeterDisplayBase::setChannel (index, channel);
}

void WaveformDisplayOGL::clearChannels()
{
    repaint();

    const juce::ScopedLock scopedLock (lock);
    MeterDisplayBase::clearChannels();
    traces.clear();
}

void WaveformDisplayOGL::setRange (float minimumDb, float maximumDb)
{
    setRange (minimumDb, maximumDb, 0.0f);
}

void WaveformDisplayOGL::setRange (float minimumDb, float maximumDb, float curve)
{
    MeterDisplayBase::setRange (minimumDb, maximumDb);
    repaint();

    const juce::ScopedLock scopedLock (lock);
    // The base class keeps the plain limits; this object turns levels into heights for both ways
    // of drawing.
    heights = WaveformRange (minimumDb, maximumDb, curve);
}

void WaveformDisplayOGL::managedTimerCallback()
{
    updateView();

    // With a renderer the lines are not part of the painted picture, so new levels need no
    // repaint.
    if (getRenderer() != nullptr || ! view.onScreen || ! view.linesShown)
        return;

    // The new fingerprint is stored in any case, and the old one that comes back decides whether
    // the lines have changed.
    if (const auto now = fingerprintHistories(); std::exchange (paintedFingerprint, now) != now)
        repaint();
}

// Runs on the message thread, where component positions may be queried, so that the pass needs
// nothing but the stored result. Without a renderer, or off screen, the area stays empty and
// renderOpenGL() draws nothing.
void WaveformDisplayOGL::updateView()
{
    const auto brightnessPercent = context.meterBrightness->get();

    View newView;
    newView.onScreen = isVisibleInWindow();
    newView.linesShown = context.showMeters->isOn() && brightnessPercent >= dimmestVisiblePercent;
    newView.brightness = brightnessPercent / 100.0f;

    if (const auto* passOwner = getRenderer(); passOwner != nullptr && newView.onScreen)
    {
        newView.areaInTarget = passOwner->getTarget().getLocalArea (this, getLocalBounds());
        newView.targetBounds = passOwner->getTarget().getLocalBounds();
    }

    // Most ticks should end here: going on would redraw the cached picture each time.
    if (newView == view)
        return;

    repaint();

    const juce::ScopedLock scopedLock (lock);
    view = newView;
}

void WaveformDisplayOGL::reserveVertices (const DisplayChannelDB& channel)
{
    // One more pair than entries closes the line at the right edge.
    vertices.resize (
        std::max (vertices.size(), floatsPerVertexPair * (channel.getRing().size() + 1)));
}

// Multiplying before each addition makes the order count, so a level that scrolls along changes
// the result. A history that holds one steady level gives the same value at every tick, which
// spares the repaint. Overflow just wraps, as the type is unsigned.
std::uint64_t WaveformDisplayOGL::fingerprintHistories() const
{
    constexpr std::uint64_t multiplier = 0x100000001b3;
    std::uint64_t fingerprint = 0;

    for (std::size_t i = 0; i < traces.size(); ++i)
        forEachLevel (getChannel (i), traces[i].value,
                      [&] (float level) {
                          fingerprint =
                              fingerprint * multiplier + std::bit_cast<std::uint32_t> (level);
                      });

    return fingerprint;
}

template <typename Callback>
void WaveformDisplayOGL::forEachHeight (std::size_t channelIndex, Callback&& callback) const
{
    // Far enough above the top to be clipped, and still a number when the level is infinite.
    constexpr float highestFraction = 2.0f;

    // The order of the arguments matters: std::min returns the first when a comparison with NaN
    // fails, so the limit also replaces a height that is not a number.
    forEachLevel (getChannel (channelIndex), traces[channelIndex].value,
                  [&] (float level)
                  { callback (std::min (highestFraction, heights.getHeightFraction (level))); });
}

void WaveformDisplayOGL::paint (juce::Graphics& g)
{
    paintLegend (g);

    // The legend is painted in both cases, but the lines only when no renderer draws them.
    if (getRenderer() == nullptr && view.linesShown)
        for (std::size_t i = 0; i < traces.size(); ++i)
            paintTrace (g, i);
}

void WaveformDisplayOGL::paintLegend (juce::Graphics& g) const
{
    const UiScale uiScale (context.uiScale);
    const auto font = fonts::regular (uiScale.scaled (legendFontHeight));
    const auto gap = uiScale.pixels (legendGap);

    // Starts one gap short, because each name adds a gap and the last needs none: widths of 40 and
    // 60 with a gap of 10 give -10 + 50 + 70 = 110.
    auto rowWidth = -gap;

    for (const auto& trace : traces)
        if (trace.name.isNotEmpty())
            rowWidth += font.getStringWidth (trace.name) + gap;

    auto x = (getWidth() - rowWidth) / 2;
    g.setFont (font);

    for (const auto& trace : traces)
    {
        if (trace.name.isEmpty())
            continue;

        const auto width = font.getStringWidth (trace.name);
        const juce::Rectangle<int> area (x, legendTop, width, uiScale.pixels (legendFontHeight));
        g.setColour (trace.colour.withAlpha (view.brightness));
        g.drawText (trace.name, area, juce::Justification::centredLeft, false);
        x += width + gap;
    }
}

void WaveformDisplayOGL::paintTrace (juce::Graphics& g, std::size_t channelIndex) const
{
    const auto height = static_cast<float> (getHeight());
    // At least 1, so that an empty history does not divide by zero.
    const auto numEntries = std::max<std::size_t> (1, getChannel (channelIndex).getRing().size());
    const auto step = static_cast<float> (getWidth()) / static_cast<float> (numEntries);
    auto x = 0.0f;
    auto previousY = 0.0f;

    g.setColour (traces[channelIndex].colour.withAlpha (view.brightness));

    forEachHeight (channelIndex,
                   [&] (float fraction)
                   {
                       // Heights count from the bottom but y from the top. A level below the range
                       // stops at the bottom edge, where a flat line falls just outside the
                       // component.
                       const auto y = std::min (height, (1.0f - fraction) * height);
                       const auto rise = std::max (paintedLineThickness, std::abs (y - previousY));

                       // The first entry has no predecessor to connect to and only sets previousY.
                       // After it, a move from 40 to 70 fills a rectangle from 40 that is 30 high,
                       // and the double width overlaps the next step.
                       if (x > 0.0f && y != 0.0f)
                           g.fillRect (x, std::min (y, previousY), 2.0f * step, rise);

                       x += step;
                       previousY = y;
                   });
}

void WaveformDisplayOGL::renderOpenGL()
{
    using namespace juce::gl;

    // Held for the whole pass, as a channel removed or a buffer resized halfway would leave
    // renderTrace() with dangling data.
    const juce::ScopedLock scopedLock (lock);

    if (! view.onScreen || ! view.linesShown || view.areaInTarget.isEmpty())
        return;

    // The pass starts with a viewport that covers the target. Its size accounts for the host's
    // scaling as well as the screen's, which the context's rendering scale does not everywhere.
    std::array<GLint, 4> viewport {};
    glGetIntegerv (GL_VIEWPORT, viewport.data());
    const auto [targetX, targetY, targetWidth, targetHeight] = viewport;

    // OpenGL counts rows from the bottom. In a target 600 high, an area that ends at 500 starts
    // 100 up; with a viewport of 1600 pixels for 800 units, that becomes pixel 200.
    const auto fromBottom = view.targetBounds.getHeight() - view.areaInTarget.getBottom();
    const auto pixelsPerUnit = static_cast<float> (targetWidth)
                               / static_cast<float> (std::max (1, view.targetBounds.getWidth()));
    const auto area =
        (view.areaInTarget.withY (fromBottom).toFloat() * pixelsPerUnit).toNearestInt();

    glShadeModel (GL_SMOOTH);
    glDisable (GL_DEPTH_TEST);
    glEnable (GL_BLEND);
    glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glViewport (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    glMatrixMode (GL_PROJECTION);
    glLoadIdentity();
    // Makes one unit one pixel, which renderTrace() relies on for the thickness of its line.
    glOrtho (0.0, area.getWidth(), 0.0, area.getHeight(), -1.0, 1.0);
    glMatrixMode (GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState (GL_VERTEX_ARRAY);

    for (std::size_t i = 0; i < traces.size(); ++i)
        renderTrace (i, juce::Point (area.getWidth(), area.getHeight()).toFloat());

    glDisableClientState (GL_VERTEX_ARRAY);
    // Others drawing in the same pass may read the viewport as this method did, so it must cover
    // the target again.
    glViewport (targetX, targetY, targetWidth, targetHeight);
}

void WaveformDisplayOGL::renderTrace (std::size_t channelIndex, juce::Point<float> size)
{
    using namespace juce::gl;

    const auto numEntries = getChannel (channelIndex).getRing().size();

    // The step between pairs divides by this count.
    if (numEntries == 0)
        return;

    auto next = vertices.begin();
    auto x = 0.0f, low = 0.0f, high = 0.0f;
    juce::Range<float> previousBand;

    const auto addVertexPair = [&]
    {
        next = std::ranges::copy (std::array { x, low, x, high }, next).out;
        x += size.x / static_cast<float> (numEntries);
    };

    // Each pair reaches to the band before it, which closes the gaps on steep slopes.
    forEachHeight (channelIndex,
                   [&] (float fraction)
                   {
                       const auto y = size.y * fraction;
                       // The line is one pixel thick. When y goes from 50 to 80 the bands are 51
                       // to 52 and 81 to 82, so the pair spans 51 to 82.
                       const juce::Range band (y + 1.0f, y + 2.0f);
                       low = std::max (0.0f, std::min (previousBand.getStart(), band.getStart()));
                       high = std::min (size.y, std::max (previousBand.getEnd(), band.getEnd()));
                       previousBand = band;
                       addVertexPair();
                   });

    // Set outright, since the summed steps may miss the edge by a rounding error. The pair repeats
    // the last low and high.
    x = size.x;
    addVertexPair();

    const auto colour = traces[channelIndex].colour;
    // Brightness scales the alpha as well, and blending multiplies the two: at 0.5 an opaque
    // colour adds a quarter of itself over half the background.
    glColor4f (colour.getFloatRed() * view.brightness, colour.getFloatGreen() * view.brightness,
               colour.getFloatBlue() * view.brightness, colour.getFloatAlpha() * view.brightness);
    glVertexPointer (2, GL_FLOAT, 0, vertices.data());
    // The count must match the pairs written above: one per entry and the closing one.
    glDrawArrays (GL_TRIANGLE_STRIP, 0, static_cast<GLsizei> (2 * (numEntries + 1)));
}
