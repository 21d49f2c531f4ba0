# The framework's window system, compiled from corrected copies of its files on Linux.
#
# Given no display name, it joins the machine's first display, whoever's that is, and the host ends
# when that display goes away. The copy joins only a display that was named, and is headless
# otherwise, as it is when no server answers. It reads the name where it opens its display, so the
# environment that it shares with the host is never written.
#
# On a display without a window manager, the atoms that only a window manager creates do not exist,
# and the framework looks them up only if they do: it then names atom 0 in property requests, the
# server answers BadAtom, and a host that leaves X errors to Xlib's default handler exits. The copy
# creates the atoms of the protocols that a window announces itself, as Xlib does, and makes no
# property request that names no atom.

block()
    set(windowSystem "native/x11/juce_linux_XWindowSystem.cpp")
    set(dragAndDrop "native/x11/juce_linux_X11_DragAndDrop.cpp")

    file(READ "${guiBasicsModule}/${windowSystem}" text)
    pellucidor_replace_once(text
        "    if (displayName.isEmpty())\n        displayName = \":0.0\";\n"
        "    if (displayName.isEmpty())\n        return false;\n")

    # A window announces its own protocols; the window manager that reads them may come later.
    foreach(protocol IN ITEMS "WM_PROTOCOLS" "WM_TAKE_FOCUS" "WM_DELETE_WINDOW" "_NET_WM_PING")
        pellucidor_replace_once(text
            "= getIfExists (display, \"${protocol}\");" "= getCreating (display, \"${protocol}\");")
    endforeach()

    # Every property that the window system reads or writes on a window passes through these two.
    pellucidor_replace_once(text [=[
    success = (X11Symbols::getInstance()->xGetWindowProperty (display, window, atom, offset, length,
]=] [=[
    success = atom != None
           && (X11Symbols::getInstance()->xGetWindowProperty (display, window, atom, offset, length,
]=])
    pellucidor_replace_once(text [=[
    X11Symbols::getInstance()->xChangeProperty (display, windowH, property, type, format, PropModeReplace, (const unsigned char*) data, numElements);
]=] [=[
    if (property != None && type != None)
        X11Symbols::getInstance()->xChangeProperty (display, windowH, property, type, format, PropModeReplace, (const unsigned char*) data, numElements);
]=])
    file(GENERATE OUTPUT "${guiBasicsCopies}/${windowSystem}" CONTENT "${text}")

    # A program that asks for the dragged data into no property is refused, not answered with one.
    file(READ "${guiBasicsModule}/${dragAndDrop}" text)
    pellucidor_replace_once(text
        "        if (allowedTypes.contains (targetType))\n"
        "        if (allowedTypes.contains (targetType) && evt.xselectionrequest.property != None)\n")
    file(GENERATE OUTPUT "${guiBasicsCopies}/${dragAndDrop}" CONTENT "${text}")

    # The module's one source includes the rest from its own folder; only these are the copy's.
    file(READ "${guiBasicsModule}/juce_gui_basics.cpp" unit)

    foreach(corrected IN ITEMS "${windowSystem}" "${dragAndDrop}")
        pellucidor_replace_once(unit
            "#include \"${corrected}\"" "#include \"${guiBasicsCopies}/${corrected}\"")
    endforeach()

    file(GENERATE OUTPUT "${guiBasicsCopies}/juce_gui_basics.cpp" CONTENT "${unit}")
    set_source_files_properties("${guiBasicsCopies}/juce_gui_basics.cpp" PROPERTIES
                                INCLUDE_DIRECTORIES "${guiBasicsModule}")

    get_target_property(sources framework SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_gui_basics/juce_gui_basics\\.cpp$"
                                   "${guiBasicsCopies}/juce_gui_basics.cpp")
    set_target_properties(framework PROPERTIES SOURCES "${sources}")
endblock()
