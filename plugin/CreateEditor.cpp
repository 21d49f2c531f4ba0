/*
 * Makes an editor for this processor, which the caller must delete.
 */
#include "editor/window/PellucidorEditor.h"
#include "processor/PellucidorProcessor.h"

juce::AudioProcessorEditor* PellucidorProcessor::createEditor()
{
    return std::make_unique<PellucidorEditor> (*this).release();
}
