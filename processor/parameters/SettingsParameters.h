#pragma once

#include "processor/parameters/VerdantineParameterBool.h"
#include "processor/parameters/VerdantineParameterChoice.h"
#include "processor/parameters/VerdantineParameterFloat.h"

#include <memory>
#include <vector>

using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

/** The parameters that belong to the plug-in instance rather than to a sound: a host saves them,
    a preset leaves them alone. The pointers are valid as long as the processor.
*/
struct SettingsParameters
{
    /** What earlier versions called the OpenGL switch in their states. */
    static constexpr auto olderOpenGLIdentifier = "meters";

    /** Creates the parameters, in the order in which the host sees them, and gives them to `owner`.
     */
    [[nodiscard]] static SettingsParameters create (bool withActive, ParameterList& owner);

    [[nodiscard]] static bool isSetting (const juce::String& identifier) noexcept;

    VerdantineParameterBool* active = nullptr; ///< null in a product without a master switch
    VerdantineParameterBool* useOpenGL = nullptr;
    VerdantineParameterBool* showMeters = nullptr;
    VerdantineParameterFloat* meterBrightness = nullptr;
    VerdantineParameterChoice* colourScheme = nullptr;
    VerdantineParameterFloat* uiScale = nullptr;
};
