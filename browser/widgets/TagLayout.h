#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Where a bag's chips go, and the size of the content that holds them. */
struct TagLayout
{
    std::vector<juce::Rectangle<int>> chips;
    int width = 0;
    int height = 0;

    /** Rows that are stretched to the full width, except the last, which is centred. A chip that
        starts a row, or joins one that is half full, takes less than half of the width. */
    [[nodiscard]] static TagLayout
    inRows (const std::vector<float>& widths, float chipHeight, float gap, int bagWidth);

    /** A single row, in which the first `numCentred` chips are centred if they fit. */
    [[nodiscard]] static TagLayout inOneRow (const std::vector<float>& widths,
                                             size_t numCentred,
                                             float chipHeight,
                                             float gap,
                                             juce::Rectangle<int> bag);
};
