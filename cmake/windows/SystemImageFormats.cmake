# Debian's JUCE comes without its libpng and libjpeg, and MinGW has no packages of them. The
# graphics module is therefore compiled from a copy that leaves its two loaders out, and ours, on
# the imaging API of Windows, take their place.

block()
    get_target_property(sources framework SOURCES)
    set(module_folder "${JUCE_MODULES_DIR}/juce_graphics")
    set(copy "${PROJECT_BINARY_DIR}/dependencies/juce_graphics/juce_graphics.cpp")

    file(READ "${module_folder}/juce_graphics.cpp" text)
    string(REGEX REPLACE "#include \"image_formats/juce_(JPEG|PNG)Loader.cpp\"" "" text "${text}")
    file(GENERATE OUTPUT "${copy}" CONTENT "${text}")
    set_source_files_properties("${copy}" PROPERTIES INCLUDE_DIRECTORIES "${module_folder}")

    list(REMOVE_ITEM sources "${module_folder}/juce_graphics.cpp")
    list(APPEND sources "${copy}" "${CMAKE_CURRENT_LIST_DIR}/SystemImageFormats.cpp")
    set_target_properties(framework PROPERTIES SOURCES "${sources}")
    target_link_libraries(framework PRIVATE windowscodecs)
endblock()
