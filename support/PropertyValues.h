#pragma once

#include <juce_core/juce_core.h>

/*  A set of properties in the framework's XML format: a VALUE element for each key, holding the
    value in its "val" attribute or, when it is XML, as its child.

    Both ways in time proportional to the number of values. The framework's own restore looks
    through every key already there before it adds one, and its own writing walks along every
    element already written before it adds one: both grow quadratic with thousands of values.
    Each takes the set's lock.
*/

/** Replaces the set's values with those in the element; a key given twice keeps its last value.
    Leaves the set's propertyChanged uncalled, as this is no change of the user's. */
void restoreProperties (juce::PropertySet&, const juce::XmlElement&);

/** Each value goes in the attribute, where any reader of the format takes it as text. */
[[nodiscard]] std::unique_ptr<juce::XmlElement> storeProperties (const juce::PropertySet&,
                                                                 const juce::String& tagName);
