#include "tools/host/ParameterList.h"

namespace
{
constexpr double beyondAnyRange = 1.0e9;

juce::String toText (double number)
{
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

    const std::pair range { limitAt (-beyondAnyRange), limitAt (beyondAnyRange) };
    plugin.setChunk (before);
    return range;
}
} // namespace

juce::String describeValues (HostedPlugin& plugin, const juce::String& identifier)
{
    const auto& parameter = plugin.getParameter (identifier);

    if (const auto choices = parameter.getAllValueStrings(); ! choices.isEmpty())
        return choices.joinIntoString (", ");

    if (const auto shown = parameter.getCurrentValueAsText();
        shown.equalsIgnoreCase ("on") || shown.equalsIgnoreCase ("off"))
        return "on or off";

    const auto [lowest, highest] = findRange (plugin, identifier);
    return (toText (lowest) + " to " + toText (highest) + " " + parameter.getLabel()).trimEnd();
}

juce::String listParameters (HostedPlugin& plugin)
{
    juce::StringArray lines;

    for (const auto& identifier : plugin.getParameterIdentifiers())
        lines.add ("  " + identifier.paddedRight (' ', 16) + describeValues (plugin, identifier));

    return lines.joinIntoString ("\n");
}
