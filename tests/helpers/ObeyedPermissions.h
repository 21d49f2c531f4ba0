#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/** While this lives, the calling thread and the threads that it starts meet the files' permissions,
    even when the tests run as root. Linux only.
*/
class ObeyedPermissions
{
public:
    ObeyedPermissions()
    {
        getCapabilities (previous);

        auto obeying = previous;
        obeying[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        setCapabilities (obeying);
    }

    ~ObeyedPermissions() { setCapabilities (previous); }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    static void getCapabilities (Capabilities& capabilities)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        syscall (SYS_capget, &header, capabilities.data());
    }

    static void setCapabilities (Capabilities& capabilities)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        syscall (SYS_capset, &header, capabilities.data());
    }

    Capabilities previous {};

    JUCE_DECLARE_NON_COPYABLE (ObeyedPermissions)
};
#endif
