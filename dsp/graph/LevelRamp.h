#pragma once

#include "dsp/primitives/Frame.h"
#include "dsp/primitives/Glide.h"

namespace vtn
{
/** Fades a node's outputs out before it changes its algorithm, and in afterwards. Starts silent. */
class LevelRamp
{
public:
    void setAudible (bool shouldBeAudible) noexcept
    {
        level.target = shouldBeAudible ? 1.0f : 0.0f;
    }

    [[nodiscard]] bool isSilent() const noexcept { return level.current <= settleThreshold; }

    [[nodiscard]] bool hasFadedIn() const noexcept
    {
        return level.target == 1.0f && 1.0f - level.current <= settleThreshold;
    }

    /** Moves on by one chunk, and scales each of the outputs by the same curve. */
    void apply (std::span<const std::span<Frame>> outputs) noexcept
    {
        const auto start = level;

        for (const auto output : outputs)
        {
            level = start;

            for (auto& frame : output)
                frame = frame * level.next();
        }
    }

private:
    static constexpr float settleThreshold = 0.001f;

    Glide<float> level { .target = 1.0f };
};
} // namespace vtn
