// The VST2 entry point: the framework's, with the guard in front of what it returns.

#include "plugin/ModuleLock.h"
#include "plugin/vst2/GuardedEffect.h"

#if defined(_WIN32)
#define PELLUCIDOR_ENTRY_POINT extern "C" __declspec(dllexport)
#else
#define PELLUCIDOR_ENTRY_POINT extern "C" __attribute__ ((visibility ("default")))
#endif

/** The framework's entry point, under the name that the build gives it. */
extern "C" AEffect* frameworkVstPluginMain (audioMasterCallback host);

PELLUCIDOR_ENTRY_POINT AEffect* VSTPluginMain (audioMasterCallback host);

PELLUCIDOR_ENTRY_POINT AEffect* VSTPluginMain (audioMasterCallback host)
{
    const std::scoped_lock lock (getModuleLock());
    return GuardedEffect::open (frameworkVstPluginMain, host);
}
