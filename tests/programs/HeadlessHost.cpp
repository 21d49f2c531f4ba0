// A host that names no display, for the test that a plug-in joins none either. It loads each
// plug-in given, plays a block and closes it, and prints how many connections anything in the
// process made to the address of the machine's first display, and whether a display is named
// afterwards. Run it in a network namespace of its own, where the only listener at that address is
// its own, which hangs up on each caller at once.

#include "tools/host/HostedPlugin.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

            if (poll (&waiting, 1, 10) > 0)
                if (const auto caller = accept (listener, nullptr, nullptr); caller >= 0)
                {
                    ++callers;
                    close (caller);
                }
        }
    }

    const int listener = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::atomic<int> callers { 0 };
    std::atomic<bool> stopping { false };
    std::thread answering { [this] { answer(); } };
};
} // namespace

int main (int argc, char** argv)
{
    try
    {
        const FirstDisplayStandIn display;
        const juce::ScopedJuceInitialiser_GUI framework;

        for (int index = 1; index < argc; ++index)
        {
            HostedPlugin plugin { juce::File (argv[index]) };
            plugin.prepare ({});
            juce::AudioBuffer<float> block (4, plugin.getSetup().blockSize);
            block.clear();
            plugin.process (block);
        }

        std::cout << "callers: " << display.getCallers() << "\n"
                  << "display named after: " << (std::getenv ("DISPLAY") != nullptr) << std::endl;
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
