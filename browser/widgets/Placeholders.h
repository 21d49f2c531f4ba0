#pragma once

#include "presets/library/PresetBank.h"
#include "presets/library/PresetIndex.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What stands in for a value that a preset lacks. It is shown in italics and dimmed. */
namespace placeholders
{
inline constexpr const char* category = PresetIndex::noCategory;
inline constexpr const char* author = PresetIndex::unknownAuthor;
inline constexpr const char* bank = PresetBank::rootName;
inline constexpr const char* field = "empty";

inline void setItalic (juce::Label& label, bool shouldBeItalic)
{
    auto font = label.getFont();
    font.setItalic (shouldBeItalic);
    label.setFont (font);
}
} // namespace placeholders
