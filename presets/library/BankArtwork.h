#pragma once

#include <juce_graphics/juce_graphics.h>

/** The picture in a bank's folder; null when there is none that can be read. Banks come from
    anywhere, so a damaged file is expected. Any thread but the audio thread. */
[[nodiscard]] juce::Image loadArtwork (const juce::File& bankFolder);

/** Decodes a PNG or a JPEG, whichever the bytes are; null for anything else. */
[[nodiscard]] juce::Image decodeArtwork (const juce::MemoryBlock& data);
