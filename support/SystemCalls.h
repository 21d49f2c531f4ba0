#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

/** For the standard library's file operations, which say why they failed. */
[[nodiscard]] std::filesystem::path toSystemPath (const juce::File&);

/** A name that the system listed, unless no juce::String holds it exactly: Linux takes any bytes
    for a name, and Windows unpaired halves of a character. */
[[nodiscard]] std::optional<juce::String> nameOf (const std::filesystem::path& name);

/** Whether the entry is a link, or on Windows any other kind of redirection to elsewhere. */
[[nodiscard]] bool isLink (const std::filesystem::directory_entry&);

[[nodiscard]] juce::String getErrorText (std::error_code);

/** A file at most this large can be written: beyond the process's limit (RLIMIT_FSIZE) the system
    would end the process with a signal, which a plug-in may not catch in its host. So every write
    asks first. Always true on Windows, which knows no such limit. Any thread. */
[[nodiscard]] std::error_code checkFileSizeLimit (std::uintmax_t finalSize);

/** The file that the atomic writes replace for a name: what a link at the name leads to, through
    a chain of links, as long as each link is this user's own. A link that another user made (who
    could write the folder) is taken as a file of its own, to be replaced; so is any other name.
    On Windows, where a user's folders are the user's own, every link is followed. */
[[nodiscard]] juce::File resolveOwnLinks (const juce::File&);

/** Whether Windows takes the name for a device, as it does "CON", "NUL" or "COM1" whatever their
    extension: such a file is never to be opened, and is no file that could be read later. Never
    on other systems. */
[[nodiscard]] bool isDeviceName (const juce::String& fileName);

#if JUCE_WINDOWS
/** The path in the form that Windows takes at any length, past the 260 characters that a plain
    path is held to: "\\?\C:\..." or "\\?\UNC\server\...". For the system's own calls only. */
[[nodiscard]] std::wstring toLongPath (const juce::File&);

/** Owns an open handle (a HANDLE), and closes it however the work with it ends. */
class Handle
{
public:
    explicit Handle (void* opened) : value (opened) {}
    ~Handle();

    [[nodiscard]] void* get() const { return value; }
    [[nodiscard]] bool isOpen() const;

private:
    void* value;

    JUCE_DECLARE_NON_COPYABLE (Handle)
};
#else
/** Owns an open file descriptor, and closes it however the work with it ends. */
class Descriptor
{
public:
    explicit Descriptor (int opened) : value (opened) {}
    ~Descriptor();

    [[nodiscard]] int get() const { return value; }
    [[nodiscard]] bool isOpen() const { return value >= 0; }

    /** Closes the one held before. */
    void reset (int opened);

private:
    int value;

    JUCE_DECLARE_NON_COPYABLE (Descriptor)
};
#endif

/** Whether the system's limits on the lengths of names and paths leave room for the file. Linux
    counts bytes of UTF-8: 255 in a name, or fewer where the folder's file system says so, and 4095
    in a path. Windows counts UTF-16 units: 255 in a name and 259 in a whole path, since few hosts
    opt in to longer paths. */
[[nodiscard]] bool isWithinLengthLimits (const juce::File&);
