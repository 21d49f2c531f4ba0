# The framework's VST3 wrapper, compiled from a corrected copy.
#
# Its process call goes through a guard of ours first (plugin/vst3), since it copies a block longer
# than the host announced past the end of its buffers.
#
# On Linux, its editors share one handler for the host's run loop, which counts the editors attached
# to each loop. Removing an editor took every count of its loop away, not one. Where a host gives all
# its windows the same loop, as Ardour and the framework's own host do, the editors that stayed were
# no longer woken for their timers, repaints and input, until another editor was opened.

block()
    set(client "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(copy "${PROJECT_BINARY_DIR}/dependencies/juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp")
    set(forgetsAll "hostRunLoops.erase (runLoop);")
    set(forgetsOne "if (const auto one = hostRunLoops.find (runLoop); one != hostRunLoops.end()) \
hostRunLoops.erase (one);")

    file(READ "${client}/VST3/juce_VST3_Wrapper.cpp" text)
    string(FIND "${text}" "${forgetsAll}" position)

    if(position EQUAL -1)
        message(FATAL_ERROR "The VST3 wrapper has changed: see whether ${CMAKE_CURRENT_LIST_FILE} "
                            "is still needed")
    endif()

    string(REPLACE "${forgetsAll}" "${forgetsOne}" text "${text}")

    # Its process call goes through a guard of ours, which hands it no block longer than it
    # prepared for and no audio while it is inactive.
    set(component "class JuceVST3Component : public Vst::IComponent,")
    set(process "    tresult PLUGIN_API process (Vst::ProcessData& data) override\n")
    string(FIND "${text}" "${component}" componentAt)
    string(FIND "${text}" "${process}" processAt)

    if(componentAt EQUAL -1 OR processAt EQUAL -1)
        message(FATAL_ERROR "The VST3 wrapper has changed: see whether ${CMAKE_CURRENT_LIST_FILE} "
                            "still fits it")
    endif()

    string(REPLACE "${component}" "#include \"plugin/vst3/ProcessInPieces.h\"\n${component}"
           text "${text}")
    string(REPLACE "${process}" "\
    tresult PLUGIN_API process (Vst::ProcessData& data) override
    {
        return pellucidor_vst3::processInPieces (data, active, getPluginInstance().getBlockSize(),
                                                 [this] (Vst::ProcessData& piece)
                                                 { return processWithinBlockLength (piece); });
    }

    tresult processWithinBlockLength (Vst::ProcessData& data)
" text "${text}")
    file(GENERATE OUTPUT "${copy}" CONTENT "${text}")

    # Its own includes are relative to the folder of the original.
    set_source_files_properties("${copy}" PROPERTIES
                                INCLUDE_DIRECTORIES "${client}/VST3;${PROJECT_SOURCE_DIR}")

    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_audio_plugin_client_VST3\\.cpp$" "${copy}")
    set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${sources}")
endblock()
