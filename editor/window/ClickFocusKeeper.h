#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
class Component;
}

/** Keeps the keyboard with an editor while a window manager moves the X focus for a click in it.

    A window manager that focuses on click gives the X focus to the host's top-level window at every
    click, including one in the editor, which is that window's descendant; the host may then hand it
    to a window of its own. The framework takes the editor's loss of focus for the user's wish: it
    forgets the focused field and closes a value box, and when the host never hands the focus on (a
    plain X window never does), keys reach the editor only while the pointer rests on it. So while
    the pointer is in the editor, a move of the focus elsewhere in the host's window never reaches
    the framework, and the editor takes the focus back at once. Leaving the editor, or a window of
    another top level taking the focus, still takes the keyboard away. Nothing on other systems.

    Message thread only. The X events are looked at on whichever thread reads them from the server.
*/
class ClickFocusKeeper
{
public:
    explicit ClickFocusKeeper (juce::Component& editor);
    ~ClickFocusKeeper();

    /** Follows the editor's window and takes the focus back if it is due. Cheap enough for a tick;
        also called as soon as the focus has moved. */
    void update();

private:
    juce::Component& editor;
    int slot = -1;

    JUCE_DECLARE_NON_COPYABLE (ClickFocusKeeper)
};

/** Whether the pointer is in the window of the editor that shows this component, or in a window
    inside it such as the OpenGL view, as the X server's crossing events tell. The framework finds
    a component under the pointer by the pointer's place alone, and goes on finding it there after
    another window has covered that place or the host's window has gone from the screen; the
    server reports both as the pointer leaving. True wherever no keeper follows the window, and on
    other systems, where the framework asks the system which window is under the pointer.
    Message thread; asks the server nothing. */
[[nodiscard]] bool isPointerInEditorWindow (const juce::Component&);
