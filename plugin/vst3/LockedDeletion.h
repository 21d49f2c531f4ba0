#pragma once

// Included by the build's copy of the framework's VST3 wrapper, just after the framework's header
// that declares how the wrapper's objects count their references.

#include "plugin/ModuleLock.h"

/*  Each of the wrapper's objects deletes itself at its last release. Deleting the last of them
   shuts the framework down, so every deletion happens under the module's lock, as every creation
   does.
*/
#undef JUCE_DECLARE_VST3_COM_REF_METHODS
#define JUCE_DECLARE_VST3_COM_REF_METHODS                   \
    Steinberg::uint32 PLUGIN_API addRef() override          \
    {                                                       \
        return static_cast<Steinberg::uint32> (++refCount); \
    }                                                       \
                                                            \
    Steinberg::uint32 PLUGIN_API release() override         \
    {                                                       \
        const int remaining = --refCount;                   \
                                                            \
        if (remaining == 0)                                 \
        {                                                   \
            const std::scoped_lock lock (getModuleLock());  \
            delete this;                                    \
        }                                                   \
                                                            \
        return static_cast<Steinberg::uint32> (remaining);  \
    }
