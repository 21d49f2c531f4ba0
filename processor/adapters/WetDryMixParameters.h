#pragma once

#include "dsp/effects/Mix.h"
#include "processor/adapters/PellucidorParamStorage.h"

/** Makes the page with the mix knob. The page is the editor's, so the top layer defines this. */
[[nodiscard]] std::unique_ptr<juce::Component>
createWetDryMixParameterPage (VerdantineParameterFloat& mix, VerdantineContext&);

/** Mixes the dry signal (input 0) with the wet one (input 1), or with "delta" takes the one from
    the other. Only the dry signal passes while the master switch is off.
*/
class WetDryMixParameters final : public vtn::Mix::ProcessorParameters
{
public:
    explicit WetDryMixParameters (const PellucidorParamStorage& storage)
        : masterSwitch (*storage.masterSwitch),
          mix (*storage.mix),
          delta (*storage.delta)
    {
    }

    void fillDspParameters (vtn::Mix::DspParameters& parameters, float, vtn::BandList) override
    {
        const auto setGains = [&parameters] (float dry, float wet) {
            parameters.gain = { vtn::Frame::both (dry), vtn::Frame::both (wet) };
        };

        const auto amount = mix.get() * 0.01f;

        if (! masterSwitch.isOn())
            setGains (1.0f, 0.0f);
        else if (delta.isOn())
            setGains (amount, -amount);
        else
            setGains (1.0f - amount, amount);
    }

    [[nodiscard]] vtn::ParameterPage createParameterPage (const juce::String&,
                                                          vtn::Mix::DspMeters&,
                                                          VerdantineContext& context) override
    {
        return createWetDryMixParameterPage (mix, context);
    }

private:
    const VerdantineParameterBool& masterSwitch;
    VerdantineParameterFloat& mix;
    const VerdantineParameterBool& delta;
};
