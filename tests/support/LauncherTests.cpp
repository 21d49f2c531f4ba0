/*
 * Checks which addresses and files may be opened, and that what is opened reaches the opener as it
 * was meant. Refusals are judged by the return value alone. The Linux test puts a FakeOpener in
 * place and pumps the message loop after each call until the opener has recorded it, so each wait
 * must succeed before the record is read.
 */
#include "support/Launcher.h"
#include "tests/helpers/FakeOpener.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
TEST (Launcher, OpensNothingButWebLinksAndExistingFiles)
{
    // The last address would be a good link but for its leading space, which must not be trimmed
    // away.
    for (const auto* address : { "", "/bin/true", "file:///etc/passwd", "javascript:alert(1)",
                                 "--help", "ftp://example.invalid", " http://example.invalid" })
        EXPECT_FALSE (openWebLink (address)) << address;

    EXPECT_FALSE (openFile (TemporaryFolder() / "missing.pdf"));
}

TEST (Launcher, AWebLinkIsAWellFormedHttpAddress)
{
    // In the refused ones, javascript and file stand where a host belongs, followed by a port that
    // is not a number or is empty. User names and unclosed or empty brackets are refused too.
    const std::vector<std::pair<const char*, bool>> cases {
        { "https://example.invalid", true },
        { "HTTP://Example.COM", true },
        { "http://example.com:8080/x", true },
        { "https://example.com?q", true },
        { "https://example.com#me", true },
        { "http://[::1]:8080/", true },
        { "http://javascript:alert(1)", false },
        { "http://file:///etc/passwd", false },
        { "http://example.com:/x", false },
        { "http://example.com:80a", false },
        { "http://a b", false },
        { "http://a@b", false },
        { "http://", false },
        { "http://:80", false },
        { "http://[]/", false },
        { "http://[::1", false },
        { "http:example.com", false },
        { "httpx://example.com", false },
        { "file:///etc/passwd", false },
    };

    for (const auto& [address, isLink] : cases)
        EXPECT_EQ (isWebLink (address), isLink) << address;
}

#if JUCE_LINUX
TEST (Launcher, NothingInAnAddressOrPathIsShellSyntax)
{
    const FakeOpener opener;
    const TemporaryFolder folder;
    // A shell would run the echoes, split at the semicolons and expand the variable, so any change
    // to this text betrays one.
    const juce::String hostile = "$(echo)`echo`';echo;'$HOME";

    ASSERT_TRUE (openWebLink ("https://example.invalid/" + hostile + "\" x"));
    ASSERT_TRUE (pumpUntil ([&] { return opener.getOpened().size() == 1; }));
    // Just the double quote and the space arrive percent-encoded.
    EXPECT_EQ (opener.getOpened()[0], "https://example.invalid/" + hostile + "%22%20x");

    // The framework would run an executable file instead of opening it.
    const auto guide = folder.write (hostile + "\" x.pdf", "#!/bin/sh\n");
    guide.setExecutePermission (true);

    ASSERT_TRUE (openFile (guide));
    // The first record is still there, so the guide is the second.
    ASSERT_TRUE (pumpUntil ([&] { return opener.getOpened().size() == 2; }));
    EXPECT_EQ (opener.getOpened()[1], guide.getFullPathName());
}
#endif
} // namespace
