#pragma once

namespace tutorialKeys
{
/** In the settings file: the user has been through the tutorial, or has left it. */
inline constexpr auto seen = "hasSeenPellucidorTutorial";

/** Among the processor's transient properties: run it when the main page is next shown. */
inline constexpr auto requested = "shouldRunTutorial";
} // namespace tutorialKeys
