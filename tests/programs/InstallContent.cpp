/*
 * Runs one installation of the factory content in a process of its own, so that a test can kill
 * it, hold it or limit its files midway. Each change to the disk passes through a callback that
 * counts down to the chosen step, and the exit status reports how the run ended.
 */
#include "tests/programs/InstallContent.h"

#include "presets/factory/FactorySync.h"
#include "tests/helpers/InterceptedFiles.h"
#include "tests/helpers/TemporaryFolder.h"

#include <utility>

#if JUCE_LINUX
#include <sys/resource.h>
#endif

int main (int argc, char** argv)
{
    juce::StringArray arguments (argv + 1, argc - 1);
    const auto asInstance = arguments[0] == "--instance";

    if (asInstance)
        arguments.remove (0);

    const juce::File folder (arguments[0]);
    auto changesLeft = arguments.size() > 2 ? arguments[2].getIntValue() : -1;

#if JUCE_LINUX
    if (arguments[1] == "limit")
    {
        rlimit limit {};
        getrlimit (RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t> (std::exchange (changesLeft, -1));
        setrlimit (RLIMIT_FSIZE, &limit);
    }
#endif

    InterceptedFiles files (
        [&] (InterceptedFiles::Change change, const juce::File& target)
        {
            // With a step of 2, two changes pass and the third stops here. The counter then turns
            // negative, as it is from the start without a step, so later changes pass.
            if (changesLeft-- != 0)
                return std::error_code();

            if (arguments[1] == "die")
            {
                if (change == InterceptedFiles::Change::fill)
                    target.appendText ("half written");

                // Ends without running destructors, so nothing tidies up what a killed process
                // would leave.
                std::_Exit (installContent::diedStatus);
            }

            const auto paused = folder.getChildFile ("paused");
            paused.create();

            while (paused.exists())
                juce::Thread::sleep (1);

            return std::error_code();
        });

    const auto sync = asInstance ? FactorySync (TemporaryFolder::getEnvironment (folder), files)
                                 : FactorySync (installContent::foldersIn (folder),
                                                installContent::productNameFor (folder), files,
                                                std::chrono::minutes (5));

    return static_cast<int> (sync.run (std::atomic (false)).state);
}
