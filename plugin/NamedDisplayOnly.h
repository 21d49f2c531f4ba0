#pragma once

// Included by the VST2 entry point, and by the build's copy of the framework's VST3 wrapper in the
// middle of it, where this header's one include has been read already and so adds nothing.
#include <cstdlib>

/*  Given no display name, the framework joins the machine's first display, whoever's that is, and
    the host dies with it when that display goes. It opens its display once, when it starts the
    message thread of a module's first instance. While an instance is made, this names a display
    that no server answers, so that the framework stays headless, and then takes the name away
    again. A display that the host names is left alone. Host's main thread.
*/
namespace pellucidor_display
{
template <typename MakeInstance>
auto makeWithNamedDisplayOnly (MakeInstance&& makeInstance)
{
#if defined(__linux__) || defined(__FreeBSD__)
    struct Unnamed
    {
        Unnamed()
        {
            if (isUnnamed)
                ::setenv ("DISPLAY", "none", 1);
        }

        ~Unnamed()
        {
            if (wasEmpty)
                ::setenv ("DISPLAY", "", 1);
            else if (isUnnamed)
                ::unsetenv ("DISPLAY");
        }

        const char* const name = std::getenv ("DISPLAY");
        const bool isUnnamed = name == nullptr || *name == '\0';
        const bool wasEmpty = name != nullptr && *name == '\0';
    };

    const Unnamed unnamed;
#endif

    return makeInstance();
}
} // namespace pellucidor_display
