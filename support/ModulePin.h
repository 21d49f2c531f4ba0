#pragma once

/** Keeps this binary's code in memory until the process ends, even if the host unloads it. The
    last resort for a thread that is stuck in a system call and will return into that code. */
void keepThisModuleLoaded();
