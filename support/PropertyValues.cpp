/*
 * Converts between a property set and a flat list of XML elements. Restoring gathers the values in
 * a map before it replaces the set's contents; storing builds a new element, which the caller
 * owns, from the set's current values.
 */
#include "support/PropertyValues.h"

#include <map>

namespace
{
constexpr auto valueTag = "VALUE";
constexpr auto nameAttribute = "name";
constexpr auto valueAttribute = "val";
} // namespace

void restoreProperties (juce::PropertySet& properties, const juce::XmlElement& stored)
{
    std::map<juce::String, juce::String> values;

    for (const auto* element : stored.getChildWithTagNameIterator (valueTag))
    {
        const auto name = element->getStringAttribute (nameAttribute);
        // A child wins over the attribute. Its XML becomes one line of text, which storeProperties
        // later writes as an attribute.
        const auto* child = element->getFirstChildElement();

        if (name.isNotEmpty())
            values[name] =
                child != nullptr
                    ? child->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                    : element->getStringAttribute (valueAttribute);
    }

    // Taken only once the values are ready, and held across both steps, so no reader that locks
    // sees the set emptied.
    const juce::ScopedLock lock (properties.getLock());
    properties.getAllProperties().clear();
    properties.getAllProperties().addMap (values);
}

std::unique_ptr<juce::XmlElement> storeProperties (const juce::PropertySet& properties,
                                                   const juce::String& tagName)
{
    auto stored = std::make_unique<juce::XmlElement> (tagName);
    const juce::ScopedLock lock (properties.getLock());
    // The framework gives the values to change only; these are only read.
    const auto& values = const_cast<juce::PropertySet&> (properties).getAllProperties();

    // Added at the front, since each child added at the end walks along all those before it.
    for (auto index = values.size(); --index >= 0;)
    {
        // The parent owns it once prepended. Keys a, b, c are added as c, b, a and so end in the
        // set's order.
        auto* element = new juce::XmlElement (valueTag);
        element->setAttribute (nameAttribute, values.getAllKeys()[index]);
        element->setAttribute (valueAttribute, values.getAllValues()[index]);
        stored->prependChildElement (element);
    }

    return stored;
}
