# Lays out the FST headers in the build folder where the framework looks for the VST2 interface.

find_path(FST_INCLUDE_DIR fst.h PATHS /usr/include PATH_SUFFIXES pluginterfaces/fst
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)

block()
    set(root "${PROJECT_BINARY_DIR}/dependencies/vst2")

    foreach(header IN ITEMS aeffect.h aeffectx.h fst.h)
        file(READ "${FST_INCLUDE_DIR}/${header}" text)

        # The framework counts on room for eight speakers, and would write past an open array.
        string(REPLACE "speakers[];" "speakers[8];" text "${text}")

        # It also adds a byte for the terminator to this length, which would end past a host's pin.
        string(REPLACE "(MaxShortLabelLen, 8)" "(MaxShortLabelLen, 7)" text "${text}")

        # Its notes to its own authors would stop a build that takes warnings as errors.
        string(REGEX REPLACE "# *warning [^\n]*" "" text "${text}")
        file(GENERATE OUTPUT "${root}/pluginterfaces/vst2.x/${header}" CONTENT "${text}")
    endforeach()

    file(MAKE_DIRECTORY "${root}")
    juce_set_vst2_sdk_path("${root}")
endblock()
