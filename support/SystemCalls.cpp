#include "support/SystemCalls.h"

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
