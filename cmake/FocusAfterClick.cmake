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

    file(READ "${guiBasicsModule}/${peer}" text)
    pellucidor_replace_once(text "${restores}" "${keeps}")

    # The copy of the module's one source (cmake/NamedDisplayOnly.cmake) lies in the copies'
    # folder, and so takes a file it includes from there before the module's own.
    get_target_property(sources framework SOURCES)

    if(NOT "${guiBasicsCopies}/juce_gui_basics.cpp" IN_LIST sources)
        message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} needs the module's source to be compiled "
                            "from ${guiBasicsCopies}")
    endif()

    file(GENERATE OUTPUT "${guiBasicsCopies}/${peer}" CONTENT "${text}")

    # Until the source has been compiled with the copy, neither the build nor a compiler cache knows
    # that a file there now comes before the module's; naming the folder changes the command.
    set_property(SOURCE "${guiBasicsCopies}/juce_gui_basics.cpp" APPEND PROPERTY
                 OBJECT_DEPENDS "${guiBasicsCopies}/${peer}")
    set_property(SOURCE "${guiBasicsCopies}/juce_gui_basics.cpp" APPEND PROPERTY
                 INCLUDE_DIRECTORIES "${guiBasicsCopies}")
endblock()
