#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string_view>

/*  The one reader of JSON, whatever wrote it: it builds the value itself, or refuses the text.

    It reads what the framework writes and the looser forms that the framework's own parser takes:
    strings in single quotes, a comma before a closing bracket, any text after the root, which is
    an object or an array. A number reads as the nearest double whatever its length and exponent,
    and an integer of up to 19 digits exactly. The escape of a zero character, which no text can
    hold and the framework's parser refuses, reads as the replacement character. Refused are
    nesting deeper than any of ours, which a host's small thread stack could not bear, and an
    object with more members than any of ours. Linear in the text's length. Any thread but the
    audio thread.
*/

/** Void when the text is refused, or holds nothing but space. */
[[nodiscard]] juce::var parseJson (const juce::String& text);

/** Whether a reader has a use for the members of an object under this key. */
using JsonKeyFilter = std::function<bool (std::string_view key)>;

/** The same, keeping at any depth only the members whose keys `keep` accepts, however many others
    there are. They are read as closely, but cost no more than reading them. */
[[nodiscard]] juce::var parseJson (const juce::String& text, const JsonKeyFilter& keep);
