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

/** The host name or the bracketed IPv6 address that the text begins with; empty if none. */
juce::String leadingHost (const juce::String& text)
{
    if (! text.startsWithChar ('['))
        return text.initialSectionContainingOnly (
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.");

    const auto bracketed = text.upToFirstOccurrenceOf ("]", true, false);
    const auto inside = bracketed.substring (1, bracketed.length() - 1);

    return bracketed.endsWithChar (']') && inside.isNotEmpty()
                   && inside.containsOnly ("0123456789abcdefABCDEF:.")
               ? bracketed
               : juce::String();
}
} // namespace

bool isWebLink (const juce::String& address)
{
    const auto scheme = address.upToFirstOccurrenceOf ("://", false, false);

    if (! scheme.equalsIgnoreCase ("http") && ! scheme.equalsIgnoreCase ("https"))
        return false;

    auto rest = address.fromFirstOccurrenceOf ("://", false, false);
    const auto host = leadingHost (rest);

    if (host.isEmpty())
        return false;

    rest = rest.substring (host.length());

    if (rest.startsWithChar (':'))
    {
        const auto port = rest.substring (1).initialSectionContainingOnly ("0123456789");

        if (port.isEmpty())
            return false;

        rest = rest.substring (1 + port.length());
    }

    // Earlier versions put "http://" before any address, and their "http://javascript:alert(1)"
    // or "http://file:///etc/passwd" may still be in a preset cache.
    return rest.isEmpty() || rest.startsWithChar ('/') || rest.startsWithChar ('?')
           || rest.startsWithChar ('#');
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
