#include "support/SettingsFile.h"

#include "support/AtomicFile.h"
#include "support/CheckedRead.h"
#include "support/Json.h"

#include <map>

namespace
{
constexpr auto rootTag = "PROPERTIES";
constexpr auto valueTag = "VALUE";
constexpr auto nameAttribute = "name";
constexpr auto valueAttribute = "val";

/** A key given twice keeps its last value. A std::map, since the framework's own set() looks
    through every key already there, which grows quadratic with thousands of them. */
std::map<juce::String, juce::String> readValues (const juce::File& file)
{
    std::map<juce::String, juce::String> values;
    const auto text = readCheckedText (file, SettingsFile::maximumSize);
    const auto root = text.has_value() ? parseXml (*text) : nullptr;

    if (root == nullptr || ! root->hasTagName (rootTag))
        return values;

    for (const auto* element : root->getChildWithTagNameIterator (valueTag))
    {
        const auto name = element->getStringAttribute (nameAttribute);
        const auto* child = element->getFirstChildElement();

        if (name.isNotEmpty())
            values[name] =
                child != nullptr
                    ? child->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                    : element->getStringAttribute (valueAttribute);
    }

    return values;
}
} // namespace

SettingsFile::SettingsFile (juce::File fileToUse) : file (std::move (fileToUse))
{
    getAllProperties().addMap (readValues (file));
}

void SettingsFile::propertyChanged()
{
    if (file == juce::File())
        return;

    juce::XmlElement root (rootTag);
    const auto& values = getAllProperties();

    // Every value goes in the attribute, where any reader of the format takes it as text.
    for (int index = 0; index < values.size(); ++index)
    {
        auto* element = root.createNewChildElement (valueTag);
        element->setAttribute (nameAttribute, values.getAllKeys()[index]);
        element->setAttribute (valueAttribute, values.getAllValues()[index]);
    }

    // A failed write leaves the file as it was, and this instance keeps its values.
    if (file.getParentDirectory().createDirectory().wasOk())
        static_cast<void> (writeAtomically (file, root.toString()));
}
