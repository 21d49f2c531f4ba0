#include "processor/adapters/WetDryMixParameters.h"

std::unique_ptr<juce::Component> createWetDryMixParameterPage (VerdantineParameterFloat&,
                                                               VerdantineContext&)
{
    return nullptr;
}
