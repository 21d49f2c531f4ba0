#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

/** Another user of the machine, for tests that run as root: files in its name, folders that it
    shares with everybody, and a process of its own. Linux only.
*/
namespace secondUser
{
constexpr uid_t id = 65534;

/** Only root can give a file to another user or become one. */
[[nodiscard]] inline bool canBePlayed()
{
    return geteuid() == 0;
}

/** Gives the file, or the link itself, to the other user. */
inline bool own (const juce::File& file)
{
    return lchown (file.getFullPathName().toRawUTF8(), id, id) == 0;
}

/** A folder of the other user's in which everybody may create files, as in the system's
    temporary folder. The kernel follows a link there when the link's owner owns the folder, so
    what a link can do here does not hang on the machine's link protection. */
inline bool makeSharedFolder (const juce::File& folder)
{
    return folder.createDirectory().wasOk() && own (folder)
           && chmod (folder.getFullPathName().toRawUTF8(), 01777) == 0;
}

/** Repeats `step` as the other user, in a process of its own, until this goes. The step runs
    in a child of a process with threads, so it may make system calls but must not allocate:
    give it only what it needs ready made. */
class Process
{
public:
    explicit Process (const std::function<void()>& step) : child (fork())
    {
        if (child != 0)
            return;

        if (setgid (id) != 0 || setuid (id) != 0)
            std::_Exit (1);

        for (;;)
            step();
    }

    ~Process()
    {
        if (child <= 0)
            return;

        kill (child, SIGKILL);
        waitpid (child, nullptr, 0);
    }

    [[nodiscard]] bool isRunning() const { return child > 0; }

private:
    pid_t child;

    JUCE_DECLARE_NON_COPYABLE (Process)
};
} // namespace secondUser
#endif
