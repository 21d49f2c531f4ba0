/*
 * Checks which paths a checked read accepts: regular files up to a given size, directly or through
 * a link, but not folders, missing files, pipes or devices. A refusal comes back as an empty
 * optional. The last test covers names that Windows keeps for devices.
 */
#include "support/CheckedRead.h"
#include "support/SystemCalls.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
#include <sys/stat.h>
#endif

namespace
{
TEST (CheckedRead, ReadsRegularFilesAndLinksToThemWithinTheirSize)
{
    const TemporaryFolder folder;
    const auto file = folder.write ("file", "text");
    juce::Array<juce::File> readable { file };

#if ! JUCE_WINDOWS
    // Making a link on Windows takes a right that a user need not have.
    ASSERT_TRUE (file.createSymbolicLink (folder / "link", true));
    readable.add (folder / "link");
#endif

    for (const auto& each : readable)
        EXPECT_EQ (readCheckedText (each, 4).value_or ("refused"), "text") << each.getFileName();

    // The text has four bytes, so a limit of 4 still lets it through and 3 does not.
    EXPECT_FALSE (readCheckedText (file, 3).has_value());
    EXPECT_FALSE (readCheckedText (folder / "missing", 100).has_value());
    EXPECT_FALSE (readCheckedText (folder.get(), 100).has_value());
    EXPECT_FALSE (readCheckedText ({}, 100).has_value());
}

#if JUCE_LINUX
TEST (CheckedRead, NeverOpensAPipeOrADevice)
{
    const TemporaryFolder folder;
    const auto pipe = folder / "pipe";
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // A device reached through a link must be refused like the device itself.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (folder / "device", true));

    // Either would block, or feed the reader without end.
    for (const auto& each : { pipe, folder / "device", juce::File ("/dev/zero") })
        EXPECT_FALSE (readCheckedFile (each, 1 << 20).has_value()) << each.getFileName();
}
#endif

TEST (CheckedRead, TakesWhatWindowsNamesADeviceForOneThereAlone)
{
    // Case does not matter, nor does what follows the first dot or a space before it. A
    // superscript digit, here the two bytes after COM, counts like a plain one, while a second
    // digit or any other extra letter makes an ordinary name.
    const std::pair<const char*, bool> names[] {
        { "CON", true },        { "con.vtn", true },         { "NUL .vtn", true },
        { "Aux.a.vtn", true },  { "COM1.vtn", true },        { "lpt9.vtn", true },
        { "COM0.vtn", true },   { "COM\xc2\xb9.vtn", true }, { "CONSOLE.vtn", false },
        { "COM10.vtn", false }, { "COM.vtn", false },        { "ACON.vtn", false },
        { "NUL_.vtn", false },  { ".vtn", false },           { "", false },
    };

#if JUCE_WINDOWS
    constexpr auto onWindows = true;
#else
    constexpr auto onWindows = false;
#endif

    // On other systems every name in the table is expected to be ordinary.
    for (const auto& [name, isDevice] : names)
        EXPECT_EQ (isDeviceName (juce::String::fromUTF8 (name)), isDevice && onWindows) << name;
}
} // namespace
