#pragma once

#include <mutex>

/** Keeps a module's host threads from opening it, creating an instance in it or deleting one at
    once: the framework's first start and last shut-down, and its counts of instances and of its
    own users, are not made for several threads. Recursive, since a host may answer the plug-in's
    calls during these with more of them. Hosts' threads, never the audio thread. */
inline std::recursive_mutex& getModuleLock()
{
    static std::recursive_mutex lock;
    return lock;
}
