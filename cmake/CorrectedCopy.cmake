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
