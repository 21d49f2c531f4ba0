#pragma once

#include <juce_core/juce_core.h>

/*  The only ways in which the product opens something outside itself. No character of an address
    or a path reaches a shell as syntax. Both return at once, with whether the request was handed
    to the system. Message thread.
*/

/** Whether this is a well-formed http or https address, the only kinds that are ever opened:
    the scheme, "//", a host name or a bracketed IPv6 address, perhaps a port of digits, and then
    nothing, or a path, a query or a fragment. */
[[nodiscard]] bool isWebLink (const juce::String& address);

/** Opens the address in the default browser, if it is a web link. */
bool openWebLink (const juce::String& address);

/** Opens a document or a folder with the system's handler for it, if it exists. */
bool openFile (const juce::File& file);
