#pragma once

#include <juce_core/juce_core.h>

/*  The only ways in which the product opens something outside itself. No character of an address
    or a path reaches a shell as syntax. Both return at once, with whether the request was handed
    to the system. Message thread.
*/

/** Whether this is an http or https address, the only kinds that are ever opened. */
[[nodiscard]] bool isWebLink (const juce::String& address);

/** Opens the address in the default browser, if it is a web link. */
bool openWebLink (const juce::String& address);

/** Opens a document or a folder with the system's handler for it, if it exists. */
bool openFile (const juce::File& file);
