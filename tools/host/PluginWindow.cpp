/*
 * Shows a plug-in's editor in a window that owns it, so the window has to go before the plug-in
 * does. Closing is left to the caller through onClose; the window neither hides nor deletes
 * itself.
 */
#include "tools/host/PluginWindow.h"

#include "tools/host/HostError.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

PluginWindow::PluginWindow (HostedPlugin& plugin, Frame frame, int stripHeightBelow)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton),
      stripHeight (stripHeightBelow)
{
    auto* editor = plugin.getInstance().createEditorIfNeeded();

    if (editor == nullptr)
        throw HostError ("The plug-in gave no editor");

    setUsingNativeTitleBar (frame == Frame::system);
    setTitleBarHeight (0);
    // Sizes the window to the editor plus getBorderThickness(), which already needs stripHeight.
    // With true, later changes of the editor's size resize the window too.
    setContentOwned (editor, true);
    setTopLeftPosition (60, 60);
    setVisible (true);

#if JUCE_WINDOWS
    // The framework repaints at the display's vertical blank, which Wine never signals.
    if (juce::DynamicLibrary ("ntdll.dll").getFunction ("wine_get_version") != nullptr)
        startTimerHz (20);
#endif
}

void PluginWindow::closeButtonPressed()
{
    if (onClose)
        onClose();
}

void PluginWindow::timerCallback()
{
#if JUCE_WINDOWS
    RedrawWindow (static_cast<HWND> (getWindowHandle()), nullptr, nullptr,
                  RDW_INVALIDATE | RDW_ALLCHILDREN);
#endif
}
