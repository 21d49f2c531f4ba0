#include "processor/PellucidorProcessor.h"

/** Where every format's wrapper gets an instance, which it then owns. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return std::make_unique<PellucidorProcessor>().release();
}
