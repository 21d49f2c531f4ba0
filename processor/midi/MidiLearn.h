#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

class MidiMappingManager;
class VerdantineParameter;

/** While a parameter is being learned, maps it to the controller that the user moves furthest.
    A learn that ends with no controller moved unmaps the parameter.
*/
class MidiLearn final : public juce::Timer
{
public:
    explicit MidiLearn (MidiMappingManager& owner);
    ~MidiLearn() override;

    /** Starts learning a parameter, or with null ends it. Message thread. */
    void setTarget (VerdantineParameter* parameter) noexcept { target.store (parameter); }
    [[nodiscard]] bool isLearning() const noexcept { return target.load() != nullptr; }

    /** Audio thread; never locks or allocates. */
    void handleController (const juce::MidiMessage& message) noexcept;

    void timerCallback() override;

private:
    /** One machine word, so that it is never seen half written. */
    struct alignas (std::uint32_t) Candidate
    {
        std::uint8_t number;
        std::uint8_t lowest;
        std::uint8_t highest;
        bool inUse;
    };

    static_assert (std::atomic<Candidate>::is_always_lock_free);
    static constexpr size_t maximumCandidates = 5;

    [[nodiscard]] std::optional<int> takeWidestCandidate() noexcept;

    MidiMappingManager& manager;
    std::atomic<VerdantineParameter*> target { nullptr };
    VerdantineParameter* previousTarget = nullptr;
    std::array<std::atomic<Candidate>, maximumCandidates> candidates {};
    std::atomic<bool> activity { false };
};
