/*
 * Lets a suite run once for each built plug-in: its `Format` parameter picks the file to load and
 * the ending of the test's name.
 */
#pragma once

#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

/** The two built plug-ins, for tests that try each. */
enum class Format
{
    vst3,
    vst2
};

inline juce::File getFile (Format format)
{
    return format == Format::vst3 ? builtFiles::getVst3() : builtFiles::getVst2();
}

inline const auto builtFormats = testing::Values (Format::vst3, Format::vst2);

inline std::string nameOfFormat (const testing::TestParamInfo<Format>& test)
{
    return test.param == Format::vst3 ? "VST3" : "VST2";
}
