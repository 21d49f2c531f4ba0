#include "support/Launcher.h"
#include "tests/helpers/FakeOpener.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

namespace
{
TEST (Launcher, OpensNothingButWebLinksAndExistingFiles)
{
    for (const auto* address : { "", "/bin/true", "file:///etc/passwd", "javascript:alert(1)",
                                 "--help", "ftp://example.invalid", " http://example.invalid" })
        EXPECT_FALSE (openWebLink (address)) << address;

    EXPECT_FALSE (openFile (TemporaryFolder() / "missing.pdf"));
}

#if JUCE_LINUX
TEST (Launcher, NothingInAnAddressOrPathIsShellSyntax)
{
    const FakeOpener opener;
    const TemporaryFolder folder;
    const juce::String hostile = "$(echo)`echo`';echo;'$HOME";

    ASSERT_TRUE (openWebLink ("https://example.invalid/" + hostile + "\" x"));
    ASSERT_TRUE (pumpUntil ([&] { return opener.getOpened().size() == 1; }));
    EXPECT_EQ (opener.getOpened()[0], "https://example.invalid/" + hostile + "%22%20x");

    // The framework would run an executable file instead of opening it.
    const auto guide = folder.write (hostile + "\" x.pdf", "#!/bin/sh\n");
    guide.setExecutePermission (true);

    ASSERT_TRUE (openFile (guide));
    ASSERT_TRUE (pumpUntil ([&] { return opener.getOpened().size() == 2; }));
    EXPECT_EQ (opener.getOpened()[1], guide.getFullPathName());
}
#endif
} // namespace
