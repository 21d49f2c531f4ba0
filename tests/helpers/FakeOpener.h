#pragma once

#include "tests/helpers/TemporaryFolder.h"

#if JUCE_LINUX
#include <cstdlib>

/** Stands in for the desktop's opener while it lives, and records what it is asked to open. */
class FakeOpener
{
public:
    FakeOpener()
    {
        folder.write ("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n")
            .setExecutePermission (true);
        setenv ("PATH", (folder.get().getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
    }

    ~FakeOpener() { setenv ("PATH", previousPath.toRawUTF8(), 1); }

    /** Every argument so far. The opener runs detached, so wait for an entry with pumpUntil. */
    [[nodiscard]] juce::StringArray getOpened() const
    {
        juce::StringArray lines;
        (folder / "xdg-open.log").readLines (lines);
        lines.removeEmptyStrings();
        return lines;
    }

private:
    TemporaryFolder folder;
    juce::String previousPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
};
#endif
