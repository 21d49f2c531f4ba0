#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// Lets GoogleTest show the framework's values as text.
namespace juce
{
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted().toStdString();
}

inline void PrintTo (const File& file, std::ostream* stream)
{
    PrintTo (file.getFullPathName(), stream);
}
} // namespace juce
