// The built plug-ins in a host that names no display. The framework would join the machine's first
// display, and end the host when that went away.

#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

namespace
{
#if JUCE_LINUX
TEST (NoDisplayNamed, TheBuiltPlugInsJoinNoneAndStillPlay)
{
    // Only in a network namespace of its own can the host listen at the first display's address.
    juce::ChildProcess probe;

    if (! probe.start ("unshare --net true") || ! probe.waitForProcessToFinish (-1)
        || probe.getExitCode() != 0)
        GTEST_SKIP() << "Cannot make a network namespace here";

    const auto host = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                          .getSiblingFile ("headless_host");
    juce::ChildProcess process;
    ASSERT_TRUE (process.start (juce::StringArray {
        "env", "-u", "DISPLAY", "unshare", "--net", host.getFullPathName(),
        builtFiles::getVst2().getFullPathName(), builtFiles::getVst3().getFullPathName() }));

    const auto printed = process.readAllProcessOutput();
    process.waitForProcessToFinish (-1);
    EXPECT_EQ (process.getExitCode(), 0u) << printed;
    EXPECT_TRUE (printed.contains ("callers: 0")) << printed;
    // A plug-in that set the host's variables would race the host's other threads reading them.
    EXPECT_TRUE (printed.contains ("display named: 0")) << printed;
    EXPECT_TRUE (printed.contains ("environment changed: 0")) << printed;
}
#endif
} // namespace
