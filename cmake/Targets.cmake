# How targets made of our own sources are declared.

function(pellucidor_target_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        -Woverloaded-virtual -Wsuggest-override -Wzero-as-null-pointer-constant
        $<$<BOOL:${PELLUCIDOR_WARNINGS_AS_ERRORS}>:-Werror>)

    # GCC 12 misses that the iterator of a juce::ListenerList takes its own address back.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)
endfunction()

# Gives a target the C++ files below a folder, the root as include path, and our warnings.
function(pellucidor_target_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")

    if(arg_EXCLUDE)
        file(GLOB_RECURSE excluded "${PROJECT_SOURCE_DIR}/${arg_EXCLUDE}")
        list(REMOVE_ITEM sources ${excluded})
    endif()

    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    pellucidor_target_warnings(${target})
endfunction()

# Declares the static library pellucidor_<name>, by default from the folder of that name.
function(pellucidor_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCLUDE" "USES")

    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()

    add_library(pellucidor_${name} STATIC)
    pellucidor_target_sources(pellucidor_${name} ${arg_FOLDER} EXCLUDE ${arg_EXCLUDE})
    target_link_libraries(pellucidor_${name} PUBLIC ${arg_USES})
endfunction()

# Precompiles HEADERS once for the targets in FOR, which would spend most of their time on them.
function(pellucidor_share_precompiled_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES;FOR")
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PRIVATE ${arg_USES})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
    pellucidor_target_warnings(${target})

    foreach(user IN LISTS arg_FOR)
        target_precompile_headers(${user} REUSE_FROM ${target})

        # The compiler refuses a library's header in a program unless both are compiled alike.
        set_target_properties(${user} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${user} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
    endforeach()
endfunction()
