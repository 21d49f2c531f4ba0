#include "processor/PellucidorProcessor.h"

juce::AudioProcessorEditor* PellucidorProcessor::createEditor()
{
    return std::make_unique<juce::GenericAudioProcessorEditor> (*this).release();
}
