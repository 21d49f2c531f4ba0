/*
 * Creates the settings and recognises their identifiers. `create` gives the parameters to the
 * caller's list and returns plain pointers to them, which own nothing and are valid only while the
 * parameters live. `isSetting` compares exactly with a fixed list of its own, so a new setting has
 * to be added there as well as in `create`.
 */
#include "processor/parameters/SettingsParameters.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int versionHint = 1;

namespace id
{
constexpr auto active = "active";
constexpr auto useOpenGL = "useOGL";
constexpr auto showMeters = "showmeters";
constexpr auto meterBrightness = "meterbrightness";
constexpr auto colourScheme = "colorscheme";
constexpr auto uiScale = "uiscale";
} // namespace id

template <typename Parameter, typename... Arguments>
Parameter* add (ParameterList& owner, const char* identifier, Arguments... arguments)
{
    auto parameter =
        std::make_unique<Parameter> (juce::ParameterID { identifier, versionHint }, arguments...);
    // Taken before the move leaves `parameter` null. The object keeps its address when the vector
    // grows.
    auto* added = parameter.get();
    owner.push_back (std::move (parameter));
    return added;
}
} // namespace

SettingsParameters SettingsParameters::create (bool withActive, ParameterList& owner)
{
    using Bool = VerdantineParameterBool;
    using Float = VerdantineParameterFloat;
    using Choice = VerdantineParameterChoice;

    const juce::StringArray schemes { "VERDANTINE", "MODERN", "TWIN TURBO" };

    // Braced initialisers run from left to right, so the order here is the order in `owner`.
    // Without a master switch `add` is not called, and no parameter is created for it.
    return {
        .active = withActive ? add<Bool> (owner, id::active, "Active", true) : nullptr,
        .useOpenGL = add<Bool> (owner, id::useOpenGL, "Use OpenGL", false),
        .showMeters = add<Bool> (owner, id::showMeters, "Show Meters", true),
        .meterBrightness = add<Float> (owner, id::meterBrightness, "Animation Brightness", 0.0f,
                                       100.0f, 100.0f, "%"),
        .colourScheme = add<Choice> (owner, id::colourScheme, "Color Scheme", schemes, 1),
        .uiScale = add<Float> (owner, id::uiScale, "UI Scale", 0.5f, 4.0f, 1.0f, ""),
    };
}

bool SettingsParameters::isSetting (const juce::String& identifier) noexcept
{
    static constexpr std::array identifiers { id::active,           id::useOpenGL,
                                              id::showMeters,       id::meterBrightness,
                                              id::colourScheme,     id::uiScale,
                                              olderOpenGLIdentifier };

    return std::ranges::any_of (identifiers, [&] (auto* each) { return identifier == each; });
}
