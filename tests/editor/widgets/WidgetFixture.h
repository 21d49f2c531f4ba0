#pragma once

#include "editor/style/PellucidorLookAndFeel.h"
#include "editor/widgets/ManagedTimer.h"
#include "editor/widgets/VerdantineContext.h"
#include "processor/parameters/VerdantineParameterBool.h"
#include "processor/parameters/VerdantineParameterChoice.h"
#include "processor/parameters/VerdantineParameterFloat.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

/** A few parameters, a host that notes what it is told, and a page that is ticked by hand. */
class WidgetFixture : public testing::Test, private juce::AudioProcessorListener
{
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    /** Puts the widget on the page, as the editor does. */
    void place (juce::Component& widget, int width, int height);

    void tick (int times = 1);

    /** What the host was told since the last call, such as "begin set end". */
    [[nodiscard]] juce::String takeHostCalls();

    /** Whether anything on the page asked to be repainted since the last call. */
    [[nodiscard]] bool takeRepaint() { return std::exchange (repaintRequested, false); }

    /** The widget on the page's transparent background. */
    [[nodiscard]] static juce::Image render (juce::Component& widget);

    /** Changes a parameter as automation does, without telling anyone. */
    static void automate (VerdantineParameter& parameter, float plainValue);

    /** An event of a left-button drag that began in the middle of the widget. */
    [[nodiscard]] static juce::MouseEvent
    mouseAt (juce::Component& widget, juce::Point<float> offset = {}, int keys = 0);

private:
    template <typename Parameter, typename... Arguments>
    Parameter& add (const char* name, Arguments&&... arguments)
    {
        auto parameter =
            std::make_unique<Parameter> (name, name, std::forward<Arguments> (arguments)...);
        auto& added = *parameter;
        owner.addParameter (parameter.release());
        return added;
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    /** Any processor will do to own the parameters. */
    juce::AudioProcessorGraph owner;
    juce::StringArray hostCalls;
    bool repaintRequested = false;

protected:
    VerdantineParameterFloat& scale = add<VerdantineParameterFloat> ("Scale", 0.5f, 4.0f, 1.0f, "");
    VerdantineParameterFloat& level =
        add<VerdantineParameterFloat> ("Level", -100.0f, 12.0f, 0.0f, "dB", 3.5f);
    VerdantineParameterFloat& mix = add<VerdantineParameterFloat> ("Mix", 0.0f, 100.0f, 50.0f, "%");
    VerdantineParameterBool& band = add<VerdantineParameterBool> ("Band", true);
    VerdantineParameterChoice& choice =
        add<VerdantineParameterChoice> ("Choice", juce::StringArray { "A", "B", "C" }, 0);

    PellucidorLookAndFeel lookAndFeel { &scale };
    ManagedTimerSource ticks { 0 };
    VerdantineContext context { .timerSource = &ticks, .uiScale = &scale };
    juce::Component page;
};
