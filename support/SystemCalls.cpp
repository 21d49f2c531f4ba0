#include "support/SystemCalls.h"

std::filesystem::path toSystemPath (const juce::File& file)
{
    const auto bytes = file.getFullPathName().toStdString();
    return std::u8string (bytes.begin(), bytes.end());
}

juce::String getErrorText (std::error_code error)
{
    // The system's wording may not be UTF-8.
    const auto text = error.message();
    return juce::String::createStringFromData (text.data(), static_cast<int> (text.size())).trim();
}
