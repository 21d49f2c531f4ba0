#include "presets/factory/MachineWideLock.h"

#include <thread>

#if JUCE_LINUX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

/** The framework's lock belongs to a whole process here, and counts as taken when its file is
    another user's. An abstract socket name has one owner at a time and needs no file.
*/
class MachineWideLock::Native
{
public:
    explicit Native (const juce::String& name)
    {
        address.sun_family = AF_UNIX;

        // The zero byte left at the front is what makes the name abstract.
        name.copyToUTF8 (&address.sun_path[1], sizeof (address.sun_path) - 1);
    }

    ~Native()
    {
        if (handle >= 0)
            close (handle);
    }

    bool tryEnter()
    {
        return bind (handle, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0;
    }

private:
    sockaddr_un address {};
    int handle = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

    JUCE_DECLARE_NON_COPYABLE (Native)
};
#else
class MachineWideLock::Native
{
public:
    explicit Native (const juce::String& name) : lock (name) {}

    // With no wait at all the framework gives up on a mutex that merely exists, held or not.
    bool tryEnter() { return lock.enter (1); }

private:
    juce::InterProcessLock lock;
};
#endif

MachineWideLock::MachineWideLock (const juce::String& name)
    : native (std::make_unique<Native> (name))
{
}

MachineWideLock::~MachineWideLock() = default;

bool MachineWideLock::enter (std::chrono::milliseconds timeout,
                             const std::atomic<bool>& cancelRequested)
{
    constexpr std::chrono::milliseconds pollInterval { 10 };
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    while (! native->tryEnter())
    {
        if (cancelRequested || std::chrono::steady_clock::now() >= deadline)
            return false;

        std::this_thread::sleep_for (pollInterval);
    }

    return true;
}
