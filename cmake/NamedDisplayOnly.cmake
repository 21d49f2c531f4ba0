# The framework's window system, compiled from a corrected copy on Linux.
#
# Given no display name, it joins the machine's first display, whoever's that is, and the host ends
# when that display goes away. The copy joins only a display that was named, and is headless
# otherwise, as it is when no server answers. It reads the name where it opens its display, so the
# environment that it shares with the host is never written.

if(NOT LINUX)
    return()
endif()

block()
    set(module "${JUCE_MODULES_DIR}/juce_gui_basics")
    set(copies "${PROJECT_BINARY_DIR}/dependencies/juce_gui_basics")
    set(windowSystem "native/x11/juce_linux_XWindowSystem.cpp")
    set(anyDisplay "    if (displayName.isEmpty())\n        displayName = \":0.0\";\n")
    set(namedOnly "    if (displayName.isEmpty())\n        return false;\n")
    set(included "#include \"${windowSystem}\"")

    file(READ "${module}/${windowSystem}" text)
    string(FIND "${text}" "${anyDisplay}" anyDisplayAt)
    file(READ "${module}/juce_gui_basics.cpp" unit)
    string(FIND "${unit}" "${included}" includedAt)

    if(anyDisplayAt EQUAL -1 OR includedAt EQUAL -1)
        message(FATAL_ERROR "The framework's window system has changed: see whether "
                            "${CMAKE_CURRENT_LIST_FILE} is still needed")
    endif()

    string(REPLACE "${anyDisplay}" "${namedOnly}" text "${text}")
    file(GENERATE OUTPUT "${copies}/${windowSystem}" CONTENT "${text}")

    # The module's one source includes the rest from its own folder; only this file is the copy's.
    string(REPLACE "${included}" "#include \"${copies}/${windowSystem}\"" unit "${unit}")
    file(GENERATE OUTPUT "${copies}/juce_gui_basics.cpp" CONTENT "${unit}")
    set_source_files_properties("${copies}/juce_gui_basics.cpp" PROPERTIES
                                INCLUDE_DIRECTORIES "${module}")

    get_target_property(sources framework SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_gui_basics/juce_gui_basics\\.cpp$"
                                   "${copies}/juce_gui_basics.cpp")
    set_target_properties(framework PROPERTIES SOURCES "${sources}")
endblock()
