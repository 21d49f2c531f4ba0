#include "tests/helpers/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <future>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

#if JUCE_LINUX
TEST (EntryPoint, AnInstanceComesAndGoesOnlyWhileTheMessageThreadStandsStill)
{
    using namespace std::chrono_literals;
    std::unique_ptr<juce::AudioProcessor> instance;

    const std::function<void()> create = [&] { instance.reset (createPluginFilter()); };
    const std::function<void()> destroy = [&] { instance.reset(); };

    for (const auto& step : { create, destroy })
    {
        const auto done = std::async (std::launch::async, step);

        // However slow the machine, this can only miss the fault, never invent it.
        EXPECT_EQ (done.wait_for (300ms), std::future_status::timeout);
        EXPECT_TRUE (pumpUntil ([&] { return done.wait_for (0s) == std::future_status::ready; }));
    }
}
#endif
