#pragma once

#include "tests/plugin/BareWindow.h"
#include "tools/host/HostedPlugin.h"

#if JUCE_LINUX

/** A VST2's editor in a bare X window of a client of its own, as a host that is not built on the
    framework shows it: the window speaks no focus or embedding protocol and reads no events, and
    the host only calls the editor's idle. Message thread; throws HostError. */
class PlainWindowEmbedding
{
public:
    /** The window reaches `stripHeight` pixels below the editor, where the host's own controls
        would be. */
    PlainWindowEmbedding (HostedPlugin& vst2, int stripHeight);
    ~PlainWindowEmbedding();

    [[nodiscard]] const BareWindow& getWindow() const;

    /** Hides the window with the editor in it, or shows it again; the editor stays open. */
    void setShown (bool shown);

    /** Where the editor is on the screen, as the server says. */
    [[nodiscard]] juce::Rectangle<int> getScreenBounds() const;

    /** The editor's size as the plug-in tells the host. */
    [[nodiscard]] juce::Rectangle<int> getReportedEditorBounds() const;

    /** The size of the plug-in's own window in the host's, as the server says. */
    [[nodiscard]] juce::Rectangle<int> getEditorWindowBounds() const;

private:
    struct Resources;
    std::unique_ptr<Resources> resources;

    JUCE_DECLARE_NON_COPYABLE (PlainWindowEmbedding)
};

#endif
