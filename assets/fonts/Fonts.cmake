# Sets `fonts` to the font files to embed: Lato as it is published, and our own Halcyra.

find_path(PELLUCIDOR_LATO_DIR Lato-Regular.ttf PATHS /usr/share/fonts/truetype/lato
          NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "The folder of the Lato fonts")

# The distribution's Python comes first: another one on the PATH would not see its fontTools.
find_program(PELLUCIDOR_PYTHON python3 HINTS /usr/bin
             NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "A Python 3 that has fontTools")

set(fonts Regular Bold Italic Hairline)
list(TRANSFORM fonts REPLACE "(.+)" "${PELLUCIDOR_LATO_DIR}/Lato-\\1.ttf")

# Runs while configuring, because the framework embeds only files that exist by then.
function(pellucidor_make_halcyra name outlines)
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_halcyra.py")
    set(drawings "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/halcyra.txt")
    set(font "${CMAKE_CURRENT_BINARY_DIR}/${name}.ttf")

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${script}" "${drawings}")
    execute_process(COMMAND "${PELLUCIDOR_PYTHON}" "${script}" "${drawings}" ${outlines} "${font}.new"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(COPY_FILE "${font}.new" "${font}" ONLY_IF_DIFFERENT)
    set(fonts ${fonts} "${font}" PARENT_SCOPE)
endfunction()

pellucidor_make_halcyra(Halcyra3 detailed)
pellucidor_make_halcyra(Halcyra2 simplified)
