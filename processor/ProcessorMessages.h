#pragma once

/** The action messages that a processor broadcasts. They arrive on the message thread. */
namespace processorMessages
{
inline constexpr const char* colourSchemeChanged = "color_scheme_changed";
inline constexpr const char* uiScaleChanged = "ui_scale_changed";
inline constexpr const char* stateRestored = "processor_state_restored";
} // namespace processorMessages
