# The framework's VST3 wrapper, compiled from a corrected copy.
#
# Its process call goes through a guard of ours first (plugin/vst3), since it copies a block longer
# than the host announced past the end of its buffers, and since it lets a host deactivate the
# processor, set up its processing or switch a bus on one thread while another is in a process call,
# which then uses buffers and channel maps that the wrapper and the processor free and make anew.
# It also prepares for whatever block length the host announces: 0 or less, or more than it can
# allocate.
#
# On Linux, its editors share one handler for the host's run loop, which counts the editors attached
# to each loop. Removing an editor took every count of its loop away, not one. Where a host gives all
# its windows the same loop, as Ardour and the framework's own host do, the editors that stayed were
# no longer woken for their timers, repaints and input, until another editor was opened.

include(CorrectedCopy)

block()
    set(client "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(wrapper "VST3/juce_VST3_Wrapper.cpp")
    file(READ "${client}/${wrapper}" text)

    pellucidor_replace_once(text "hostRunLoops.erase (runLoop);" "\
if (const auto one = hostRunLoops.find (runLoop); one != hostRunLoops.end()) \
hostRunLoops.erase (one);")

    # Its process call goes through a guard of ours, which hands it no block longer than it
    # prepared for and no audio while it is inactive, or while another thread activates,
    # deactivates or sets up the processing, or switches a bus on or off: then the host's input is
    # passed through. Those calls wait for a process call under way to leave; a process call never
    # waits.
    string(PREPEND text "#include \"plugin/ProcessingGate.h\"\n")
    set(component "class JuceVST3Component : public Vst::IComponent,")
    pellucidor_replace_once(text "${component}"
                            "#include \"plugin/vst3/ProcessInPieces.h\"\n${component}")
    pellucidor_replace_once(text "\
    tresult PLUGIN_API process (Vst::ProcessData& data) override
" "\
    tresult PLUGIN_API process (Vst::ProcessData& data) override
    {
        const ProcessingGate::Entry entry (processingGate);
        const auto running = entry.isInside() && active;

        return pellucidor_vst3::processInPieces (data, running,
                                                 running ? getPluginInstance().getBlockSize() : 0,
                                                 [this] (Vst::ProcessData& piece)
                                                 { return processWithinBlockLength (piece); });
    }

    tresult processWithinBlockLength (Vst::ProcessData& data)
")

    # A host may announce no block length, or one too long to prepare for.
    pellucidor_replace_once(text "        processSetup = newSetup;\n" "\
        processSetup = pellucidor_vst3::withSensibleBlockLength (newSetup);\n")

    set(activateBus "activateBus (Vst::MediaType type,
                                    Vst::BusDirection dir,
                                    Steinberg::int32 index,
                                    TBool state)")

    foreach(changesProcessing IN ITEMS "setActive (TBool state)"
                                       "setupProcessing (Vst::ProcessSetup& newSetup)"
                                       "${activateBus}")
        set(opening "    tresult PLUGIN_API ${changesProcessing} override\n    {\n")
        set(hold "        const ProcessingGate::Hold hold (processingGate);\n")

        # A host may make the call from within a process call, through the lists that it passed:
        # the wrapper is then in the middle of that call, and the call is refused.
        string(APPEND hold "\n        if (hold.isWithinProcessCall())\n            return kResultFalse;\n\n")
        pellucidor_replace_once(text "${opening}" "${opening}${hold}")
    endforeach()

    # A host may open the module, create instances and close them on several threads at once:
    # each of these, and each deletion of the wrapper's objects, happens under a lock of ours.
    set(common "#include <juce_audio_processors/format_types/juce_VST3Common.h>\n")
    pellucidor_replace_once(text "${common}" "${common}#include \"plugin/vst3/LockedDeletion.h\"\n")
    set(lock "const std::scoped_lock lock (getModuleLock());\n")

    foreach(entry IN ITEMS "ModuleEntry (void* sharedLibraryHandle)" "ModuleExit()")
        set(opening " JUCE_EXPORTED_FUNCTION bool ${entry}\n {\n")
        pellucidor_replace_once(text "${opening}" "${opening}     ${lock}")
    endforeach()

    set(factory "    if (globalFactory == nullptr)\n    {\n        globalFactory = new")
    pellucidor_replace_once(text "${factory}" "    ${lock}\n${factory}")
    set(creation "createInstance (FIDString cid, FIDString sourceIid, void** obj) override\n    {\n")
    pellucidor_replace_once(text "${creation}" "${creation}        ${lock}")

    # Its controller keeps a copy of each parameter's value for the host to read, made at the
    # parameter's default, and brought up to date only by the host or by a change that the
    # processor makes on the message thread. An instance starts with the settings of the user's
    # default preset, so its controller told the host defaults that were not in force, and after a
    # restore that the host did not pass on to the controller, the values from before it. The copy
    # starts at the value in force, and the host reads the processor's own.
    pellucidor_replace_once(text "            valueNormalized = info.defaultNormalizedValue;\n"
                            "            valueNormalized = param.getValue();\n")
    set(createView "    IPlugView* PLUGIN_API createView (const char* name) override\n")
    pellucidor_replace_once(text "${createView}" "\
    Vst::ParamValue PLUGIN_API getParamNormalized (Vst::ParamID tag) override
    {
        if (audioProcessor != nullptr && tag != audioProcessor->getProgramParamID())
            if (auto* parameter = audioProcessor->getParamForVSTParamID (tag))
                return parameter->getValue();

        return EditController::getParamNormalized (tag);
    }

${createView}")

    pellucidor_replace_once(text "    bool active = false;\n"
                            "    bool active = false;\n    ProcessingGate processingGate;\n")
    pellucidor_write_copy(juce_audio_plugin_client "${wrapper}" "${text}")

    # Its own includes are relative to the folder of the original, and ours to the project's.
    pellucidor_compile_corrected_unit(juce_audio_plugin_client_VST3 INTERFACE_SOURCES
                                      juce_audio_plugin_client juce_audio_plugin_client_VST3.cpp
                                      "${client}/VST3" "${PROJECT_SOURCE_DIR}")
endblock()
