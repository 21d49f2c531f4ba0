# JUCE, compiled once.
#
# As it comes, a JUCE module compiles into every target that links it. Here the modules' sources
# move into three static libraries, and the module targets keep only their usage requirements:
#
#   framework             everything up to windows and OpenGL
#   framework_processors  the audio processor classes, as a plug-in needs them
#   framework_hosting     the same with the VST3 and VST2 hosts, sound files and sound devices
#
# A program links one of the last two, never both.

find_package(JUCE CONFIG REQUIRED)
include(Vst2Headers)

function(pellucidor_add_framework_library target)
    add_library(${target} STATIC EXCLUDE_FROM_ALL)

    foreach(module IN LISTS ARGN)
        get_target_property(sources ${module} INTERFACE_JUCE_MODULE_SOURCES)
        get_target_property(includes ${module} INTERFACE_INCLUDE_DIRECTORIES)
        list(FILTER sources EXCLUDE REGEX "_(ara|lv2_libs)\\.cpp$")
        set_target_properties(${module} PROPERTIES
            INTERFACE_SOURCES ""
            INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
        target_sources(${target} PRIVATE ${sources})
        target_link_libraries(${target} PUBLIC ${module})
    endforeach()

    # Undefined behaviour is looked for in our own code; the framework's is not ours to mend.
    if(PELLUCIDOR_SANITIZERS MATCHES undefined)
        target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
    endif()

    target_compile_definitions(${target} PRIVATE JUCE_STANDALONE_APPLICATION=0)
    target_compile_options(${target} PRIVATE -w $<$<CONFIG:Release>:-O2>)
endfunction()

pellucidor_add_framework_library(framework
    juce_core juce_events juce_data_structures juce_audio_basics
    juce_graphics juce_gui_basics juce_gui_extra juce_opengl)

target_compile_definitions(framework PUBLIC
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_LOAD_CURL_SYMBOLS_LAZILY=1
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# On Linux the window module and the core's shared POSIX code are compiled from corrected copies
# of some of their files.
if(LINUX)
    include(CorrectedCopy)
    include(X11Connection)
    include(FocusAfterClick)
    include(SpawnedChildProcesses)
    pellucidor_compile_corrected_unit(framework SOURCES juce_gui_basics juce_gui_basics.cpp)
    pellucidor_compile_corrected_unit(framework SOURCES juce_core juce_core.cpp)
endif()

# The window code takes modifier keys from an AAX host only when it knows that it is in a plug-in.
target_link_libraries(framework PRIVATE $<$<BOOL:${PELLUCIDOR_AAX_SDK}>:juce_audio_plugin_client>)

if(LINUX)
    find_package(JPEG REQUIRED)
    find_package(PNG REQUIRED)
    target_link_libraries(framework PRIVATE JPEG::JPEG PNG::PNG)
elseif(MINGW)
    include(windows/SystemImageFormats)
    target_link_libraries(framework PRIVATE z)
endif()

pellucidor_add_framework_library(framework_processors juce_audio_processors)
target_link_libraries(framework_processors PUBLIC framework)

pellucidor_add_framework_library(framework_hosting
    juce_audio_processors juce_audio_formats juce_audio_devices)
target_link_libraries(framework_hosting PUBLIC framework PRIVATE juce_vst2_sdk)
target_compile_definitions(framework_hosting PUBLIC
    JUCE_PLUGINHOST_VST=1
    JUCE_PLUGINHOST_VST3=1
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0)
