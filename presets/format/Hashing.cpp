#include "presets/format/Hashing.h"

#include "presets/format/Preset.h"

#include <xxhash.h>

#include <algorithm>

std::string hashBytes (std::string_view bytes)
{
    const auto value = XXH3_64bits (bytes.data(), bytes.size());
    return juce::String::toHexString (static_cast<juce::uint64> (value)).toStdString();
}

juce::String Preset::XxHasher::hashVar (const juce::var& object) const
{
    const juce::DynamicObject::Ptr sorted { new juce::DynamicObject() };

    if (auto* source = object.getDynamicObject())
    {
        std::vector<const juce::NamedValueSet::NamedValue*> members;

        for (const auto& member : source->getProperties())
            members.push_back (&member);

        std::ranges::sort (members, [] (const auto* a, const auto* b)
                           { return a->name.toString() < b->name.toString(); });

        for (const auto* member : members)
            sorted->setProperty (member->name, member->value);
    }

    return hashBytes (juce::JSON::toString (sorted.get(), true).toStdString());
}

juce::String Preset::XxHasher::hashFile (const juce::File& source) const
{
    juce::MemoryBlock bytes;
    source.loadFileAsData (bytes);
    return hashBytes ({ bytes.begin(), bytes.getSize() });
}
