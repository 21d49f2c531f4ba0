#include "tools/host/BuiltFiles.h"

namespace builtFiles
{
juce::File getVst3Module()
{
    return { PELLUCIDOR_VST3_MODULE };
}

juce::File getVst3()
{
#if JUCE_WINDOWS
    return getVst3Module(); // The framework's Windows host does not look into bundles.
#else
    return getVst3Module().getParentDirectory().getParentDirectory().getParentDirectory();
#endif
}

juce::File getVst2()
{
    return { PELLUCIDOR_VST2_MODULE };
}

juce::File getHostProgram()
{
    return { PELLUCIDOR_HOST_PROGRAM };
}
} // namespace builtFiles
