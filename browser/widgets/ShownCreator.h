#pragma once

#include "presets/format/Preset.h"

/** A preset's details as the pages show them. Reading a file turns a missing address into a bare
    scheme, which is nothing to show or to click. */
[[nodiscard]] inline Preset::Creator getShownCreator (const Preset& preset)
{
    auto creator = preset.getCreator();

    if (creator.authorUrl.toString (true) == "http://")
        creator.authorUrl = {};

    return creator;
}
