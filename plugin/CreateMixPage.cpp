/*
 * Builds the mix page behind the plain component type, so callers, who own it, need not include
 * its header.
 */
#include "editor/pages/main/WetDryMixParameterPage.h"
#include "processor/adapters/WetDryMixParameters.h"

std::unique_ptr<juce::Component> createWetDryMixParameterPage (VerdantineParameterFloat& mix,
                                                               VerdantineContext& context)
{
    return std::make_unique<WetDryMixParameterPage> (mix, context);
}
