#pragma once

#include "tools/host/HostedPlugin.h"

/*  What a user of the host may set, in the words that --set takes. The ranges come from the
    plug-in itself, which brings any number into its range: the state is asked what the smallest
    and the largest numbers become, and then put back as it was. Message thread.
*/

/** The choices, "on or off", or the range in the parameter's unit: "-100 to 12 dB". */
[[nodiscard]] juce::String describeValues (HostedPlugin&, const juce::String& identifier);

/** What the editor calls the parameter: "Air" for "roomlevel". */
[[nodiscard]] juce::String getShownName (const juce::String& identifier);

/** Each identifier with its name in the editor and its values, one line each, indented. */
[[nodiscard]] juce::String listParameters (HostedPlugin&);
