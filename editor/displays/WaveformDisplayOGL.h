#pragma once

#include "editor/displays/MeterDisplayBase.h"
#include "editor/displays/WaveformRange.h"
#include "editor/opengl/ManagedOpenGLComponent.h"
#include "editor/widgets/ManagedTimer.h"

struct VerdantineContext;

/** Level histories as lines that scroll from right to left.

    Once it has a renderer it draws in that renderer's pass; without one it paints in software.
    Message thread, except for renderOpenGL(). Drawing allocates nothing of its own.
*/
class WaveformDisplayOGL final : public MeterDisplayBase,
                                 public ManagedOpenGLComponent,
                                 private ManagedTimer
{
public:
    /** Which level of each entry is drawn. */
    enum class Value
    {
        lower,
        mean,
        upper
    };

    /** The context must outlive the display. */
    explicit WaveformDisplayOGL (const VerdantineContext&);
    ~WaveformDisplayOGL() override;

    /** A name puts the channel in the legend. Returns the channel's index, or notAdded for null
        and for a history of 65536 entries or more.
    */
    int addChannel (const DisplayChannelDB*, juce::Colour, const juce::String& name, Value);

    int addChannel (const DisplayChannelDB*) override;
    bool removeChannel (int index) override;
    void setChannel (int index, const DisplayChannelDB*) override;
    void clearChannels() override;

    void setRange (float minimumDb, float maximumDb) override;
    void setRange (float minimumDb, float maximumDb, float curve);

    void paint (juce::Graphics&) override;
    void moved() override { updateView(); }
    void resized() override { updateView(); }
    void visibilityChanged() override { updateView(); }
    void parentHierarchyChanged() override { updateView(); }

    void renderOpenGL() override;

private:
    struct Trace
    {
        juce::Colour colour;
        juce::String name;
        Value value;
    };

    /** What the render thread needs to know of the component tree and the settings. */
    struct View
    {
        bool onScreen = false;
        bool linesShown = true;
        float brightness = 1.0f;
        juce::Rectangle<int> areaInTarget, targetBounds;

        bool operator== (const View&) const = default;
    };

    void managedTimerCallback() override;
    void updateView();
    void reserveVertices (const DisplayChannelDB&);
    [[nodiscard]] std::uint64_t fingerprintHistories() const;

    /** Calls back with the height fraction of every entry, oldest first. */
    template <typename Callback>
    void forEachHeight (std::size_t channelIndex, Callback&&) const;

    void paintLegend (juce::Graphics&) const;
    void paintTrace (juce::Graphics&, std::size_t channelIndex) const;
    void renderTrace (std::size_t channelIndex, juce::Point<float> size);

    const VerdantineContext& context;
    std::uint64_t paintedFingerprint = 0;

    // The render thread holds the lock while it draws. The message thread, which makes all the
    // changes, takes it to change the channels or anything below, but not to read them.
    juce::CriticalSection lock;
    std::vector<Trace> traces;
    std::vector<float> vertices;
    WaveformRange heights;
    View view;
};
