#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A tooltip window that shows a control's tip whenever the pointer rests on it, and only then.

    The framework shows tips only while its process is in front, which on Linux it learns from the X
    focus alone. A plug-in's editor seldom has that focus before its first click: the host has it,
    or a window manager gives it to the host's frame.

    The tooltip window is a window of its own, above all others. The framework keeps a tip on show
    while it finds the control under the pointer, which on Linux it still does after another
    window has covered the control or the host has hidden its window; so a tip also goes once the
    control is not on the screen or the server has the pointer elsewhere. Message thread only.
*/
class HoverTooltipWindow final : public juce::TooltipWindow
{
public:
    using TooltipWindow::TooltipWindow;

    juce::String getTipFor (juce::Component&) override;
};
