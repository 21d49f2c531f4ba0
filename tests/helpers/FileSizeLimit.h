#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>

/** While this lives, writes past the given size really fail part-way, for root too. Linux only. */
class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t bytes) : previousHandler (std::signal (SIGXFSZ, SIG_IGN))
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        const rlimit limit { bytes, previous.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    void (*previousHandler) (int);
    rlimit previous {};

    JUCE_DECLARE_NON_COPYABLE (FileSizeLimit)
};
#endif
