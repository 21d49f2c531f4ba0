/*
 * Looks for events waiting in the X library's queue and, if there are some, posts a message that
 * runs the framework's own socket callback. On other platforms both functions do nothing.
 */
#include "editor/window/StrandedInput.h"

// Has to precede the include, which otherwise leaves out the X declarations used below.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD

#if __has_include(<juce_events/native/juce_linux_EventLoopInternal.h>)
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#else
#include <juce_events/native/juce_EventLoopInternal_linux.h>
#endif

void collectStrandedInput()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    auto* x11 = juce::X11Symbols::getInstance();

    // QueuedAlready counts only events already in memory, without touching the socket.
    if (display == nullptr || x11->xEventsQueued (display, QueuedAlready) == 0)
        return;

    // Not from within the caller, which one of the events may well delete.
    juce::MessageManager::callAsync (deliverQueuedInputNow);
}

void deliverQueuedInputNow()
{
    // Fetched again, since the display may have closed before the message ran.
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
            juce::X11Symbols::getInstance()->xConnectionNumber (display));
}

#else

void collectStrandedInput() {}
void deliverQueuedInputNow() {}

#endif
