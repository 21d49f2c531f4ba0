#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Collects the areas that a component and its children ask to have repainted, in place of its
    window, which hears nothing of them meanwhile. Not for a component that draws with OpenGL.
*/
class RepaintRecorder
{
public:
    explicit RepaintRecorder (juce::Component& componentToWatch) : component (componentToWatch)
    {
        component.setCachedComponentImage (std::make_unique<Tap> (*this).release());
        areas.clear();
    }

    ~RepaintRecorder() { component.setCachedComponentImage (nullptr); }

    /** What has been asked for since the last call. */
    [[nodiscard]] juce::RectangleList<int> take() { return std::exchange (areas, {}); }

    /** Paints that into a picture of the component, as the window would. */
    void paintRequestedAreas (juce::Image& picture)
    {
        juce::Graphics g (picture);

        if (g.reduceClipRegion (take()))
            component.paintEntireComponent (g, true);
    }

private:
    struct Tap final : juce::CachedComponentImage
    {
        explicit Tap (RepaintRecorder& recorder) : owner (recorder) {}

        void paint (juce::Graphics& g) override { owner.component.paintEntireComponent (g, false); }
        bool invalidateAll() override { return invalidate (owner.component.getLocalBounds()); }
        void releaseResources() override {}

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            owner.areas.add (area);
            return false;
        }

        RepaintRecorder& owner;
    };

    juce::Component& component;
    juce::RectangleList<int> areas;

    JUCE_DECLARE_NON_COPYABLE (RepaintRecorder)
};
