#include "support/SystemCalls.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#endif

std::filesystem::path toSystemPath (const juce::File& file)
{
    const auto bytes = file.getFullPathName().toStdString();
    return std::u8string (bytes.begin(), bytes.end());
}

std::optional<juce::String> nameOf (const std::filesystem::path& name)
{
    try
    {
        const auto text = name.u8string();
        const auto* bytes = reinterpret_cast<const char*> (text.data());
        const auto length = static_cast<int> (text.size());

        if (juce::CharPointer_UTF8::isValidString (bytes, length))
            return juce::String::fromUTF8 (bytes, length);
    }
    catch (const std::exception&)
    {
        // Windows' conversion refuses half a character.
    }

    return std::nullopt;
}

bool isLink (const std::filesystem::directory_entry& entry)
{
#if JUCE_WINDOWS
    // The standard library of MinGW knows no links; the framework also knows junctions.
    return juce::File (juce::String (entry.path().wstring().c_str())).isSymbolicLink();
#else
    std::error_code ignored;
    return entry.is_symlink (ignored);
#endif
}

juce::String getErrorText (std::error_code error)
{
    // The system's wording may not be UTF-8.
    const auto text = error.message();
    return juce::String::createStringFromData (text.data(), static_cast<int> (text.size())).trim();
}

std::error_code checkFileSizeLimit ([[maybe_unused]] std::uintmax_t finalSize)
{
#if ! JUCE_WINDOWS
    rlimit limit {};

    if (getrlimit (RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && finalSize > limit.rlim_cur)
        return std::make_error_code (std::errc::file_too_large);
#endif

    return {};
}

juce::File resolveOwnLinks (const juce::File& file)
{
#if JUCE_WINDOWS
    // MinGW's standard library knows no links; the framework follows a chain of them to its end.
    return file.isSymbolicLink() ? file.getLinkedTarget() : file;
#else
    constexpr int maximumChain = 40; // as the system's own limit
    auto path = toSystemPath (file);

    for (int link = 0; link < maximumChain; ++link)
    {
        struct stat status
        {
        };
        std::error_code error;

        if (lstat (path.c_str(), &status) != 0 || ! S_ISLNK (status.st_mode)
            || status.st_uid != geteuid())
            break;

        const auto target = std::filesystem::read_symlink (path, error);

        if (error)
            break;

        if (target.is_absolute())
        {
            path = target;
            continue;
        }

        // A relative target starts where the link really is, which a ".." in it must leave.
        const auto folder = std::filesystem::canonical (path.parent_path(), error);

        if (error)
            break;

        path = folder / target;
    }

    return juce::File (juce::String::fromUTF8 (path.c_str()));
#endif
}

bool isDeviceName ([[maybe_unused]] const juce::String& fileName)
{
#if JUCE_WINDOWS
    // What comes before the first dot counts, without the spaces at its end.
    const auto stem = fileName.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();

    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL")
        return true;

    // COM and LPT, with a digit or a superscript one, two or three.
    const juce::String digits = juce::String ("0123456789") + juce::String::charToString (0xb9)
                                + juce::String::charToString (0xb2)
                                + juce::String::charToString (0xb3);

    return stem.length() == 4 && (stem.startsWith ("COM") || stem.startsWith ("LPT"))
           && digits.containsChar (stem[3]);
#else
    return false;
#endif
}

#if JUCE_WINDOWS
std::wstring toLongPath (const juce::File& file)
{
    const auto path = file.getFullPathName();

    if (path.startsWith (R"(\\?\)"))
        return path.toWideCharPointer();

    if (path.startsWith (R"(\\)"))
        return std::wstring (LR"(\\?\UNC\)") + path.substring (2).toWideCharPointer();

    return std::wstring (LR"(\\?\)") + path.toWideCharPointer();
}

Handle::~Handle()
{
    if (isOpen())
        CloseHandle (value);
}

bool Handle::isOpen() const
{
    return value != INVALID_HANDLE_VALUE && value != nullptr;
}
#else
Descriptor::~Descriptor()
{
    reset (-1);
}

void Descriptor::reset (int opened)
{
    if (value >= 0)
        ::close (value);

    value = opened;
}
#endif

bool isWithinLengthLimits (const juce::File& file)
{
    const auto name = file.getFileName();
    const auto path = file.getFullPathName();

#if JUCE_WINDOWS
    constexpr int longestName = 255, longestPath = 259;
    const auto units = [] (const juce::String& text)
    {
        return static_cast<int> (
            juce::CharPointer_UTF16::getBytesRequiredFor (text.getCharPointer())
            / sizeof (juce::CharPointer_UTF16::CharType));
    };
    return units (name) <= longestName && units (path) <= longestPath;
#else
    // A file system may take fewer than the kernel's limit, never more.
    const auto folder = file.getParentDirectory().getFullPathName();
    const auto ownLimit = pathconf (folder.toRawUTF8(), _PC_NAME_MAX);
    const auto longestName = ownLimit > 0 ? std::min<long> (ownLimit, NAME_MAX) : long { NAME_MAX };

    return static_cast<long> (name.getNumBytesAsUTF8()) <= longestName
           && static_cast<long> (path.getNumBytesAsUTF8()) < PATH_MAX;
#endif
}
