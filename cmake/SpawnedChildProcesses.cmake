# The framework's child processes, compiled from a corrected copy of its core on Linux.
#
# The framework forks a child and then, in the child, builds the program's arguments on the heap.
# A forked child of a process with threads holds every lock as the other threads held it: under the
# sanitizers, whose allocator a thread may hold at that moment, such a child spins for ever on the
# lock before it runs its program. The window system starts children so at its first window, to
# ask the desktop for its scale and its theme. In the copy, the system's spawn starts the program,
# and nothing of this process runs in the child; a program that cannot be run is then refused by
# start().
#
# The framework waits for those children only so long, and then leaves them running, never reaped.
# In the copy, a child still running when its ChildProcess goes is killed and reaped.

block()
    set(shared "native/juce_posix_SharedCode.h")

    file(READ "${JUCE_MODULES_DIR}/juce_core/${shared}" text)
    pellucidor_replace_once(text [=[
        if (pipe (pipeHandles) == 0)
        {
            auto result = fork();

            if (result < 0)
            {
                close (pipeHandles[0]);
                close (pipeHandles[1]);
            }
            else if (result == 0)
            {
                // we're the child process..
                close (pipeHandles[0]);   // close the read handle

                if ((streamFlags & wantStdOut) != 0)
                    dup2 (pipeHandles[1], STDOUT_FILENO); // turns the pipe into stdout
                else
                    dup2 (open ("/dev/null", O_WRONLY), STDOUT_FILENO);

                if ((streamFlags & wantStdErr) != 0)
                    dup2 (pipeHandles[1], STDERR_FILENO);
                else
                    dup2 (open ("/dev/null", O_WRONLY), STDERR_FILENO);

                close (pipeHandles[1]);

                Array<char*> argv;

                for (auto& arg : arguments)
                    if (arg.isNotEmpty())
                        argv.add (const_cast<char*> (arg.toRawUTF8()));

                argv.add (nullptr);

                execvp (exe.toRawUTF8(), argv.getRawDataPointer());
                _exit (-1);
            }
            else
            {
                // we're the parent process..
                childPID = result;
                pipeHandle = pipeHandles[0];
                close (pipeHandles[1]); // close the write handle
            }
        }
    }

    ~ActiveProcess()
    {
]=] [=[
        // Neither end is left open in a child that another thread starts meanwhile, which would
        // keep the pipe from ever reaching its end.
        if (pipe2 (pipeHandles, O_CLOEXEC) == 0)
        {
            Array<char*> argv;

            for (auto& arg : arguments)
                if (arg.isNotEmpty())
                    argv.add (const_cast<char*> (arg.toRawUTF8()));

            argv.add (nullptr);

            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init (&actions);

            for (auto [flag, stream] : { std::pair { wantStdOut, STDOUT_FILENO },
                                         std::pair { wantStdErr, STDERR_FILENO } })
            {
                if ((streamFlags & flag) != 0)
                    posix_spawn_file_actions_adddup2 (&actions, pipeHandles[1], stream);
                else
                    posix_spawn_file_actions_addopen (&actions, stream, "/dev/null", O_WRONLY, 0);
            }

            pid_t child = 0;
            const auto spawned = posix_spawnp (&child, exe.toRawUTF8(), &actions, nullptr,
                                               argv.getRawDataPointer(), environ) == 0;
            posix_spawn_file_actions_destroy (&actions);
            close (pipeHandles[1]);

            if (spawned)
            {
                childPID = child;
                pipeHandle = pipeHandles[0];
            }
            else
            {
                close (pipeHandles[0]);
            }
        }
    }

    ~ActiveProcess()
    {
        if (isRunning())
        {
            ::kill (childPID, SIGKILL);

            while (waitpid (childPID, nullptr, 0) < 0 && errno == EINTR)
            {
            }
        }

]=])
    string(PREPEND text "#include <spawn.h>\n")
    pellucidor_write_copy(juce_core "${shared}" "${text}")
endblock()
