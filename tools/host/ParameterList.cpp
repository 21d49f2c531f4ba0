/*
 * Describes the parameters for the help text and for error messages, one line each with
 * identifier, name in the editor and permitted values. Choices and switches are recognised by
 * their texts. The limits of a number are found by experiment on the live plug-in, whose state is
 * saved before and put back after, so these functions need a plug-in that may be changed for a
 * moment.
 */
#include "tools/host/ParameterList.h"

#include <map>

namespace
{
constexpr double beyondAnyRange = 1.0e9;

juce::String toText (double number)
{
    // Three decimals are always written, so the point protects the zeros before it: "100.000"
    // becomes "100." and then "100", and "0.250" becomes "0.25".
    return juce::String (number, 3).trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}

std::pair<double, double> findRange (HostedPlugin& plugin, const juce::String& identifier)
{
    const auto before = plugin.getChunk();
    const auto limitAt = [&] (double number)
    {
        plugin.setPlainValue (identifier, number);
        return plugin.getPlainValue (identifier);
    };

    // Asks for numbers far outside and reads back what the plug-in made of them: a range of -30 to
    // 30 answers with -30 and 30.
    const std::pair range { limitAt (-beyondAnyRange), limitAt (beyondAnyRange) };
    plugin.setChunk (before);
    return range;
}
} // namespace

juce::String describeValues (HostedPlugin& plugin, const juce::String& identifier)
{
    const auto& parameter = plugin.getParameter (identifier);

    // The order matters: choices and switches are settled from their texts, and only what remains
    // is probed for its limits.
    if (const auto choices = parameter.getAllValueStrings(); ! choices.isEmpty())
        return choices.joinIntoString (", ");

    if (const auto shown = parameter.getCurrentValueAsText();
        shown.equalsIgnoreCase ("on") || shown.equalsIgnoreCase ("off"))
        return "on or off";

    const auto [lowest, highest] = findRange (plugin, identifier);
    // Without a unit the text would end in a space, which trimEnd() removes.
    return (toText (lowest) + " to " + toText (highest) + " " + parameter.getLabel()).trimEnd();
}

juce::String getShownName (const juce::String& identifier)
{
    static const std::map<juce::String, juce::String> names {
        { "active", "Active" },
        { "useOGL", "OpenGL (settings)" },
        { "showmeters", "Show meters (settings)" },
        { "meterbrightness", "the waveform's brightness" },
        { "colorscheme", "Color scheme (settings)" },
        { "uiscale", "the window's size" },
        { "inputlevel", "Input" },
        { "outputlevel", "Output" },
        { "mix", "Mix" },
        { "delta", juce::String::fromUTF8 ("\xe2\x88\x86") },
        { "sidechain", "Sidechain" },
        { "linkamt", "Link" },
        { "SDactive", "Limiter" },
        { "SDthresh", "Thresh" },
        { "separation", "Separation" },
    };

    // Full names go first; only what is not found here is taken apart into portion and control.
    if (const auto found = names.find (identifier); found != names.end())
        return found->second;

    // The four portions, each with its fader, its switch, and its M and S.
    static const std::map<juce::String, juce::String> portions {
        { "attack", "Smack" }, { "punch", "Punch" }, { "body", "Body" }, { "room", "Air" }
    };
    static const std::map<juce::String, juce::String> controls {
        { "level", "" }, { "active", "'s switch" }, { "mute", "'s M" }, { "solo", "'s S" }
    };

    // "attackmute" splits into "attack" and "mute" and gives "Smack's M", while "attacklevel"
    // gives plain "Smack". A remainder that is no known control matches nothing.
    for (const auto& [portion, shown] : portions)
        if (identifier.startsWith (portion))
            if (const auto control = controls.find (identifier.substring (portion.length()));
                control != controls.end())
                return shown + control->second;

    // An unknown identifier yields an empty name, which leaves its column blank in the list but
    // keeps the line.
    return {};
}

juce::String listParameters (HostedPlugin& plugin)
{
    juce::StringArray lines;

    // Padding does not shorten, so a longer identifier or name only pushes its own line to the
    // right.
    for (const auto& identifier : plugin.getParameterIdentifiers())
        lines.add ("  " + identifier.paddedRight (' ', 16)
                   + getShownName (identifier).paddedRight (' ', 26)
                   + describeValues (plugin, identifier));

    return lines.joinIntoString ("\n");
}
