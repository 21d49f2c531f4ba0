# Replaces the one place in the text held by `variable` that reads `original` with `replacement`.
# Stops if there is no such place or more than one: the framework's file has then changed, and the
# correction that the calling file makes must be looked at again.
function(pellucidor_replace_once variable original replacement)
    string(FIND "${${variable}}" "${original}" first)
    string(FIND "${${variable}}" "${original}" last REVERSE)

    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "A file of the framework that ${CMAKE_CURRENT_LIST_FILE} corrects has "
                            "changed: see whether the correction still fits it")
    endif()

    string(REPLACE "${original}" "${replacement}" corrected "${${variable}}")
    set(${variable} "${corrected}" PARENT_SCOPE)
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
