#include "support/Launcher.h"

#if JUCE_LINUX
#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{
#if JUCE_LINUX
/** The framework would paste the target into a command line. Here the script is fixed and the
    target only its argument; the shell serves to detach the opener from the host. */
bool handToSystem (const juce::String& target)
{
    std::string shell = "/bin/sh";
    std::string option = "-c";
    std::string script = R"(command -v xdg-open >/dev/null || exit 1
                            xdg-open "$1" </dev/null >/dev/null 2>&1 &)";
    auto argument = target.toStdString();

    const std::array<char*, 6> arguments { shell.data(), option.data(),   script.data(),
                                           shell.data(), argument.data(), nullptr };
    pid_t child = 0;

    if (posix_spawn (&child, shell.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;

    int status = 0;

    while (waitpid (child, &status, 0) < 0 && errno == EINTR)
    {
    }

    return status == 0;
}
#else
bool handToSystem (const juce::String& target)
{
    return juce::Process::openDocument (target, {});
}
#endif
} // namespace

bool isWebLink (const juce::String& address)
{
    return address.startsWithIgnoreCase ("http://") || address.startsWithIgnoreCase ("https://");
}

bool openWebLink (const juce::String& address)
{
    // Neither may stand in an address, and either could end it on a browser's command line.
    return isWebLink (address) && handToSystem (address.replace ("\"", "%22").replace (" ", "%20"));
}

bool openFile (const juce::File& file)
{
    return file.exists() && handToSystem (file.getFullPathName());
}
