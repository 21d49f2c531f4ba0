#pragma once

#include <juce_graphics/juce_graphics.h>

#if JUCE_LINUX

struct _XDisplay;

/** Other clients' windows, as a window manager sees them: each call asks the server on a
    connection of its own, unless it is given one. */
namespace xWindows
{
/** Where a window is on the screen. */
[[nodiscard]] juce::Rectangle<int> getScreenBounds (_XDisplay*, unsigned long window);
[[nodiscard]] juce::Rectangle<int> getScreenBounds (unsigned long window);

/** A window with this title that is on the screen, or 0. */
[[nodiscard]] unsigned long findShown (const juce::String& title);

/** Asks a window to close, as a window manager does when the user closes it. */
void askToClose (unsigned long window);
} // namespace xWindows

#endif
