#include "tools/host/PluginWindow.h"

#include "tools/host/HostError.h"

PluginWindow::PluginWindow (HostedPlugin& plugin, Frame frame)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton)
{
    auto* editor = plugin.getInstance().createEditorIfNeeded();

    if (editor == nullptr)
        throw HostError ("The plug-in gave no editor");

    setUsingNativeTitleBar (frame == Frame::system);
    setContentOwned (editor, true);
    setTopLeftPosition (60, 60);
    setVisible (true);
}

void PluginWindow::closeButtonPressed()
{
    if (onClose)
        onClose();
}
