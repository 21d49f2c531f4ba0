#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/*  The one reader of XML, whatever wrote it: it builds the tree itself, or refuses the text.

    It reads the text into the tree that the framework's parser would give for it: the predefined
    and numeric entities, sections of character data, comments and processing instructions, and
    text that is only space left out between elements. Refused are a document type, which could
    define entities that expand without end or name another file to read, anything that is not
    well formed, and a text too long, too deep for a host's small thread stack, or with too many
    attributes in an element to be one of ours. Linear in the text's length, however many entities
    it holds. Any thread but the audio thread.
*/

/** Null when the text is refused. */
[[nodiscard]] std::unique_ptr<juce::XmlElement> parseXml (const juce::String& text);
