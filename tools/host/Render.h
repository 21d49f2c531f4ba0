#pragma once

#include "tools/host/HostedPlugin.h"
#include "tools/host/Sound.h"

/** Prepares the plug-in and plays a sound through it offline. The result has the input's length and
    channels and lines up with it: the latency is taken out, and the fade-in that follows every
    preparation has passed before the sound starts. An empty sidechain is silence. */
[[nodiscard]] Sound render (HostedPlugin& plugin, const Sound& input, const Sound& sidechain = {});
