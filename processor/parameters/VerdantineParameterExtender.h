#pragma once

#include <juce_graphics/juce_graphics.h>

#include <atomic>

/** What a parameter carries besides its value: its MIDI assignment and the host's highlight. */
class VerdantineParameterExtender
{
public:
    static constexpr int noController = -1;

    /** The MIDI controller mapped to this parameter, or `noController`. Any thread. */
    [[nodiscard]] int getControllerNumber() const noexcept { return controllerNumber.load(); }
    void setControllerNumber (int number) noexcept { controllerNumber.store (number); }

    /** A held parameter ignores its controller. Any thread. */
    [[nodiscard]] bool isHeld() const noexcept { return held.load(); }
    void setHeld (bool shouldBeHeld) noexcept { held.store (shouldBeHeld); }

    /** Whether, and in which colour, the host wants the control marked. Message thread. */
    [[nodiscard]] bool isHighlighted() const noexcept { return highlighted; }
    [[nodiscard]] juce::Colour getHighlightColour() const noexcept { return highlightColour; }

    void setHighlight (bool shouldBeHighlighted, juce::Colour colour) noexcept
    {
        highlighted = shouldBeHighlighted;
        highlightColour = colour;
    }

protected:
    VerdantineParameterExtender() = default;
    ~VerdantineParameterExtender() = default;

private:
    std::atomic<int> controllerNumber { noController };
    std::atomic<bool> held { false };
    juce::Colour highlightColour { juce::Colours::transparentWhite };
    bool highlighted = false;
};
