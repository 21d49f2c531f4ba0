#include "presets/format/Hashing.h"

#include "presets/format/Preset.h"

#include <xxhash.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace
{
// These two give exactly the framework's one-line JSON. They bypass its writer for plain names and
// everyday numbers, since it would take a third of a scan's time.

void appendName (std::string& text, std::string_view name)
{
    const auto isPlain = [] (char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };

    if (std::ranges::all_of (name, isPlain))
        text += name;
    else
        text += juce::JSON::escapeString (juce::String (std::string (name))).toRawUTF8();
}

/** Zero, or well inside the range that the framework writes without an exponent. */
bool isEverydayNumber (double number)
{
    const auto size = std::abs (number);
    return std::fpclassify (size) == FP_ZERO || (size >= 1.0e-3 && size < 1.0e5);
}

void appendValue (std::string& text, const juce::var& value)
{
    if (! value.isDouble() || ! isEverydayNumber (value))
    {
        text += juce::JSON::toString (value, true).toRawUTF8();
        return;
    }

    constexpr int significantDigits = 16;
    std::array<char, 32> buffer {};
    const auto* end =
        std::to_chars (buffer.data(), buffer.data() + buffer.size(), static_cast<double> (value),
                       std::chars_format::general, significantDigits)
            .ptr;
    const std::string_view digits (buffer.data(), end);

    text += digits;

    if (digits.find ('.') == std::string_view::npos)
        text += ".0";
}
} // namespace

std::string hashBytes (std::string_view bytes)
{
    const auto value = XXH3_64bits (bytes.data(), bytes.size());
    return juce::String::toHexString (static_cast<juce::uint64> (value)).toStdString();
}

juce::String Preset::XxHasher::hashVar (const juce::var& object) const
{
    std::vector<std::pair<std::string_view, const juce::var*>> members;

    if (auto* source = object.getDynamicObject())
        for (const auto& [name, value] : source->getProperties())
            members.emplace_back (name.toString().toRawUTF8(), &value);

    // In UTF-8 the order of the bytes is the order of the code points.
    std::ranges::sort (members);

    std::string text = "{";

    for (const auto& [name, value] : members)
    {
        text += text.size() > 1 ? ", \"" : "\"";
        appendName (text, name);
        text += "\": ";
        appendValue (text, *value);
    }

    return hashBytes (text + "}");
}

juce::String Preset::XxHasher::hashFile (const juce::File& source) const
{
    juce::MemoryBlock bytes;
    source.loadFileAsData (bytes);
    return hashBytes ({ bytes.begin(), bytes.getSize() });
}
