// A host that names no display, for the test that a plug-in joins none either. It loads each
// plug-in given, plays a block, asks for its editor and closes it, and prints how many connections
// anything in the process made to the address of the machine's first display, and whether the
// plug-ins changed the host's environment: a display named at any moment, seen by a thread of its
// own that reads it throughout, or another table of variables than the one it started with. Run it
// in a network namespace of its own, where the only listener at that address is its own, which
// hangs up on each caller at once.

#include "tools/host/HostedPlugin.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

extern char** environ;

namespace
{
/** Listens where a display's client looks first: the abstract address of display 0. */
class FirstDisplayStandIn
{
public:
    FirstDisplayStandIn()
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        static constexpr char path[] = "\0/tmp/.X11-unix/X0";
        constexpr std::string_view name { path, sizeof (path) - 1 };
        std::copy (name.begin(), name.end(), address.sun_path);
        const auto length = static_cast<socklen_t> (offsetof (sockaddr_un, sun_path) + name.size());

        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets' interface
        if (bind (listener, reinterpret_cast<const sockaddr*> (&address), length) != 0
            || listen (listener, 8) != 0)
            throw std::runtime_error (
                "The display's address is taken: run in a namespace of its own");

        // Only now: a socket that is not listening yet reads as ready, and an accept that came
        // after the listen would then wait for a caller that never comes.
        answering = std::thread { [this] { answer(); } };
    }

    ~FirstDisplayStandIn()
    {
        stopping = true;
        answering.join();
        close (listener);
    }

    [[nodiscard]] int getCallers() const noexcept { return callers; }

private:
    void answer()
    {
        while (! stopping)
        {
            pollfd waiting { listener, POLLIN, 0 };

            if (poll (&waiting, 1, 10) > 0 && (waiting.revents & POLLIN) != 0)
                if (const auto caller = accept (listener, nullptr, nullptr); caller >= 0)
                {
                    ++callers;
                    close (caller);
                }
        }
    }

    // Never blocks: a caller that hangs up before it is taken leaves nothing to wait for.
    const int listener = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    std::atomic<int> callers { 0 };
    std::atomic<bool> stopping { false };
    std::thread answering;
};

/** Reads the display's name over and over, as a host's other threads may while a plug-in starts. */
class DisplayNameWatcher
{
public:
    ~DisplayNameWatcher()
    {
        stopping = true;
        reading.join();
    }

    [[nodiscard]] bool hasSeenOne() const noexcept { return seenOne; }

private:
    void read()
    {
        while (! stopping)
            if (std::getenv ("DISPLAY") != nullptr)
                seenOne = true;
    }

    std::atomic<bool> seenOne { false };
    std::atomic<bool> stopping { false };
    std::thread reading { [this] { read(); } };
};

/** The table of variables itself and what it holds: setting one may move the table elsewhere. */
std::vector<std::string> copyEnvironment()
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): only its address is kept
    std::vector<std::string> copy { std::to_string (reinterpret_cast<std::uintptr_t> (environ)) };

    for (auto** variable = environ; *variable != nullptr; ++variable)
        copy.emplace_back (*variable);

    return copy;
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        const FirstDisplayStandIn display;
        const juce::ScopedJuceInitialiser_GUI framework;
        const auto environmentBefore = copyEnvironment();
        const DisplayNameWatcher watcher;

        for (int index = 1; index < argc; ++index)
        {
            HostedPlugin plugin { juce::File (argv[index]) };
            plugin.prepare ({});
            juce::AudioBuffer<float> block (4, plugin.getSetup().blockSize);
            block.clear();
            plugin.process (block);

            // Without a display an editor may be refused, but asking for one must not end the host.
            const std::unique_ptr<juce::AudioProcessorEditor> editor {
                plugin.getInstance().createEditorIfNeeded()
            };
        }

        std::cout << "callers: " << display.getCallers() << "\n"
                  << "display named: " << watcher.hasSeenOne() << "\n"
                  << "environment changed: " << (copyEnvironment() != environmentBefore)
                  << std::endl;
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
