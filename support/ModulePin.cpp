/*
 * Finds the binary that holds a static variable of its own and asks the loader never to unload it.
 */
#include "support/ModulePin.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

void keepThisModuleLoaded()
{
    static const wchar_t insideThisModule = 0;

#ifdef _WIN32
    HMODULE handle = nullptr;
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                        &insideThisModule, &handle);
#else
    // RTLD_NOLOAD only finds the module already loaded; RTLD_NODELETE then pins it.
    if (Dl_info info {}; dladdr (&insideThisModule, &info) != 0)
        dlopen (info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}
