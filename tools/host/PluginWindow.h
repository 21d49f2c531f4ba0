#pragma once

#include "tools/host/HostedPlugin.h"

/** A window that shows a plug-in's editor and follows its size. Message thread. */
class PluginWindow : public juce::DocumentWindow, private juce::Timer
{
public:
    /** Only without a frame is it certain where the editor is on the screen: the framework may miss
        how far a frame has moved it. */
    enum class Frame
    {
        system,
        none
    };

    /** The window reaches `stripHeight` pixels below the editor, where a host's own controls would
        be. Throws HostError when the plug-in gives no editor. */
    explicit PluginWindow (HostedPlugin& plugin, Frame frame = Frame::system, int stripHeight = 0);

    /** The host's frame around the editor; its screen bounds are the editor's. */
    [[nodiscard]] juce::Component& getEditor() const { return *getContentComponent(); }

    std::function<void()> onClose;

private:
    juce::BorderSize<int> getBorderThickness() override { return { 0, 0, stripHeight, 0 }; }
    void closeButtonPressed() override;
    void timerCallback() override;

    const int stripHeight;
};
