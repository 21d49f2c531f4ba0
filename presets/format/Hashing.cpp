#include "presets/format/Hashing.h"

#include "presets/format/Preset.h"

#include <xxhash.h>

#include <algorithm>
#include <bit>

namespace
{
// These two give exactly the framework's one-line JSON. They bypass its writer for the plain names
// and the switches that make up most of a state, since it would take a quarter of a scan's time.

void appendName (std::string& text, std::string_view name)
{
    const auto isPlain = [] (char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };

    if (std::ranges::all_of (name, isPlain))
        text += name;
    else
        text += juce::JSON::escapeString (juce::String (std::string (name))).toRawUTF8();
}

void appendValue (std::string& text, const juce::var& value)
{
    const auto isExactly = [&value] (double number)
    {
        return value.isDouble()
               && std::bit_cast<std::uint64_t> (static_cast<double> (value))
                      == std::bit_cast<std::uint64_t> (number);
    };

    if (isExactly (0.0))
        text += "0.0";
    else if (isExactly (1.0))
        text += "1.0";
    else
        text += juce::JSON::toString (value, true).toRawUTF8();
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
