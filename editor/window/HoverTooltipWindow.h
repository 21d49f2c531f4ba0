#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A tooltip window that shows a control's tip whenever the pointer rests on it.

    The framework shows tips only while its process is in front, which on Linux it learns from the X
    focus alone. A plug-in's editor seldom has that focus before its first click: the host has it,
    or a window manager gives it to the host's frame. Message thread only.
*/
class HoverTooltipWindow final : public juce::TooltipWindow
{
public:
    using TooltipWindow::TooltipWindow;

    juce::String getTipFor (juce::Component&) override;
};
