#include "editor/window/StrandedInput.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD

void collectStrandedInput()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr)
        return;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x11 = juce::X11Symbols::getInstance();

    if (x11->xEventsQueued (display, QueuedAlready) == 0)
        return;

    // A message to ourselves puts data on the socket. It goes to a window made for the purpose,
    // since the host may destroy the editor's at any time, and an X error would end its process.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window =
        x11->xCreateWindow (display, x11->xDefaultRootWindow (display), 0, 0, 1, 1, 0, 0,
                            static_cast<unsigned> (InputOnly), nullptr, 0, nullptr);

    x11->xSendEvent (display, event.xclient.window, False, NoEventMask, &event);
    x11->xDestroyWindow (display, event.xclient.window);
    x11->xFlush (display);
}

#else

void collectStrandedInput() {}

#endif
