# Corrected copies of the framework's files, in one way for all of them: a correction reads a file
# of a module, corrects it with pellucidor_replace_once() and writes the copy with
# pellucidor_write_copy(); pellucidor_compile_corrected_unit() then has a target compile the
# module's unit from a copy of its own, which includes every corrected copy of that module in place
# of the original.

# Replaces the one place in the text held by `variable` that reads `original` with `replacement`.
# Stops, saying which text it looked for and how often it found it, if there is no such place or
# more than one: the framework's file has then changed, and the correction that the calling file
# makes must be looked at again.
function(pellucidor_replace_once variable original replacement)
    string(LENGTH "${original}" length)

    if(length EQUAL 0)
        message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} looks for no text to correct")
    endif()

    string(REPLACE "${original}" "" without "${${variable}}")
    string(LENGTH "${${variable}}" before)
    string(LENGTH "${without}" after)
    math(EXPR found "(${before} - ${after}) / ${length}")

    if(NOT found EQUAL 1)
        # As it stands, for it to be found in the framework's file; an error's text is reflowed.
        message(NOTICE "The text that ${CMAKE_CURRENT_LIST_FILE} looks for:\n${original}")
        message(FATAL_ERROR "A file of the framework that ${CMAKE_CURRENT_LIST_FILE} corrects has "
                            "changed: it holds ${found} times, not once, the text above. See "
                            "whether the correction still fits it.")
    endif()

    string(REPLACE "${original}" "${replacement}" corrected "${${variable}}")
    set(${variable} "${corrected}" PARENT_SCOPE)
endfunction()

# Writes `text` as the corrected copy of `file`, a path inside the framework's `module`, for the
# module's unit to include in place of the original.
function(pellucidor_write_copy module file text)
    file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/dependencies/${module}/${file}" CONTENT "${text}")
    set_property(GLOBAL APPEND PROPERTY pellucidor_copies_in_${module} "${file}")
endfunction()

# Has `target` compile `copy` in place of the source, among those that its `property` lists, whose
# path ends in `/original`. Stops if it lists no such source.
function(pellucidor_compile_copy target property original copy)
    get_target_property(sources ${target} ${property})
    string(REPLACE "." "\\." pattern "/${original}$")
    list(TRANSFORM sources REPLACE ".*${pattern}" "${copy}" OUTPUT_VARIABLE corrected)

    if(corrected STREQUAL sources)
        message(FATAL_ERROR "${target} compiles no ${original} for ${CMAKE_CURRENT_LIST_FILE} to "
                            "replace with its copy")
    endif()

    set_target_properties(${target} PROPERTIES ${property} "${corrected}")
endfunction()

# Has `target` compile the source `unit` of the framework's `module`, among those that its
# `property` lists, from a copy that includes the module's corrected copies in place of the
# originals. The unit's includes are looked for from the module's folder, then from the further
# folders given.
function(pellucidor_compile_corrected_unit target property module unit)
    set(original "${JUCE_MODULES_DIR}/${module}")
    set(copies "${PROJECT_BINARY_DIR}/dependencies/${module}")
    get_property(corrected GLOBAL PROPERTY pellucidor_copies_in_${module})

    if(NOT corrected)
        message(FATAL_ERROR "No file of ${module} has been corrected for ${target} to compile")
    endif()

    file(READ "${original}/${unit}" text)

    foreach(file IN LISTS corrected)
        pellucidor_replace_once(text "#include \"${file}\"" "#include \"${copies}/${file}\"")
    endforeach()

    file(GENERATE OUTPUT "${copies}/${unit}" CONTENT "${text}")
    set_source_files_properties("${copies}/${unit}" PROPERTIES
                                INCLUDE_DIRECTORIES "${original};${ARGN}")
    pellucidor_compile_copy(${target} ${property} "${module}/${unit}" "${copies}/${unit}")
endfunction()
