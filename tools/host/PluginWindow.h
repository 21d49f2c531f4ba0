#pragma once

#include "tools/host/HostedPlugin.h"

/** A window that shows a plug-in's editor and follows its size. Message thread. */
class PluginWindow : public juce::DocumentWindow
{
public:
    /** Throws HostError when the plug-in gives no editor. */
    explicit PluginWindow (HostedPlugin& plugin);

    /** The host's frame around the editor; its screen bounds are the editor's. */
    [[nodiscard]] juce::Component& getEditor() const { return *getContentComponent(); }

    std::function<void()> onClose;

private:
    void closeButtonPressed() override;
};
