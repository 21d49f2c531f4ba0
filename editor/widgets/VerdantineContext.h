#pragma once

#include <juce_core/juce_core.h>

class ManagedTimerSource;
class MidiMappingManager;
class PellucidorProcessor;
class VerdantineParameterBool;
class VerdantineParameterFloat;

/** What a page and its widgets are built from. It owns nothing. */
struct VerdantineContext
{
    PellucidorProcessor* processor = nullptr;
    ManagedTimerSource* timerSource = nullptr;
    juce::CriticalSection* displayLock = nullptr;
    VerdantineParameterBool* showMeters = nullptr;
    VerdantineParameterFloat* meterBrightness = nullptr;
    VerdantineParameterFloat* uiScale = nullptr;
    MidiMappingManager* midiMapping = nullptr;
};
