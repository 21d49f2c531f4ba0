#pragma once

#include "tools/host/Sound.h"

/** Two bars of kick, snare and hi-hat in a little room, in stereo; the same every time. */
[[nodiscard]] Sound makeDrumLoop (double sampleRate = 48000.0);
