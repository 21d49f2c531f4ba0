# The framework's window peer, compiled from a corrected copy on Linux.
#
# When a window gets the focus back, the peer gives the keyboard to the component that had it when
# the window lost the focus. An X server tells the window so only after the click that brought the
# focus back has been handled: a field clicked then has taken the keyboard already, and would lose
# it to the field that had it before. In the copy, a component of the window that holds the
# keyboard keeps it. Windows tells a window of its focus at once, inside the call that moves it.

block()
    set(peer "windows/juce_ComponentPeer.cpp")
    set(restores "void ComponentPeer::handleFocusGain()\n{\n")
    set(keeps "${restores}\
    // A click may have given the keyboard to a component of this window already.\n\
    if (component.hasKeyboardFocus (true))\n\
        return;\n\n")

    file(READ "${JUCE_MODULES_DIR}/juce_gui_basics/${peer}" text)
    pellucidor_replace_once(text "${restores}" "${keeps}")
    pellucidor_write_copy(juce_gui_basics "${peer}" "${text}")
endblock()
