/*
 * Builds the plugin's sound parameters and later gives them away. Each one is made by `create`,
 * which queues the owner in `notYetAdded` and returns a plain pointer for the public fields.
 * `addParameters` then moves the queue to the caller's list, and the plain pointers stay good
 * because only the ownership moves. The master switch comes from outside and never enters the
 * queue.
 */
#include "processor/adapters/PellucidorParamStorage.h"

template <typename Parameter, typename... Arguments>
Parameter* PellucidorParamStorage::create (const juce::ParameterID& id, Arguments... arguments)
{
    auto parameter = std::make_unique<Parameter> (id, arguments...);
    // Taken before the move, which leaves `parameter` empty.
    auto* pointer = parameter.get();
    notYetAdded.push_back (std::move (parameter));
    return pointer;
}

PellucidorParamStorage::PellucidorParamStorage (VerdantineParameterBool& activeSetting)
    : masterSwitch (&activeSetting)
{
    using Float = VerdantineParameterFloat;
    using Bool = VerdantineParameterBool;

    const auto createLevel = [this] (const juce::ParameterID& id, const char* name)
    {
        // Puts 0 dB two thirds of the way up the fader.
        constexpr float skew = 3.5f;
        // The skew works as an exponent on the position in the range: 0 dB lies at 100/112, and
        // (100/112)^3.5 is about 0.67.
        return create<Float> (id, name, -100.0f, 12.0f, 0.0f, "dB", skew);
    };

    // Bound by reference, so the assignments below land in the array. This order is also the index
    // order by which other code pairs portions with its own tables.
    auto& [attack, decay, sustain, release] = portions;

    // Hosts store automation by this order and these identifiers, and show these names.
    inputLevel = create<Float> ({ "inputlevel", 1 }, "Input Level", -24.0f, 24.0f, 0.0f, "dB");
    outputLevel = create<Float> ({ "outputlevel", 1 }, "Output Level", -24.0f, 24.0f, 0.0f, "dB");
    mix = create<Float> ({ "mix", 1 }, "Mix", 0.0f, 100.0f, 100.0f, "%");
    delta = create<Bool> ({ "delta", 2 }, "Delta", false);
    sidechain = create<Bool> ({ "sidechain", 2 }, "Sidechain", false);
    linkAmount = create<Float> ({ "linkamt", 1 }, "Link Amount", 0.0f, 100.0f, 0.0f, "%");
    limiterActive = create<Bool> ({ "SDactive", 1 }, "SD Active", false);
    limiterThreshold = create<Float> ({ "SDthresh", 1 }, "SD Thresh", -12.0f, 12.0f, 0.0f, "dB");

    // Created control by control, not portion by portion. Regrouping these lines would change the
    // order of the queue, and with it the order that hosts see.
    attack.level = createLevel ({ "attacklevel", 1 }, "Attack Level");
    decay.level = createLevel ({ "punchlevel", 1 }, "Decay Level");
    sustain.level = createLevel ({ "bodylevel", 1 }, "Sustain Level");
    release.level = createLevel ({ "roomlevel", 1 }, "Release Level");

    attack.active = create<Bool> ({ "attackactive", 1 }, "Attack Active", true);
    decay.active = create<Bool> ({ "punchactive", 1 }, "Decay Active", true);
    sustain.active = create<Bool> ({ "bodyactive", 1 }, "Sustain Active", true);
    release.active = create<Bool> ({ "roomactive", 1 }, "Release Active", true);

    attack.mute = create<Bool> ({ "attackmute", 1 }, "Attack Mute", false);
    decay.mute = create<Bool> ({ "punchmute", 1 }, "Decay Mute", false);
    sustain.mute = create<Bool> ({ "bodymute", 1 }, "Sustain Mute", false);
    release.mute = create<Bool> ({ "roommute", 1 }, "Release mute", false);

    attack.solo = create<Bool> ({ "attacksolo", 1 }, "Attack Solo", false);
    decay.solo = create<Bool> ({ "punchsolo", 1 }, "Decay Solo", false);
    sustain.solo = create<Bool> ({ "bodysolo", 1 }, "Sustain Solo", false);
    release.solo = create<Bool> ({ "roomsolo", 1 }, "Release Solo", false);

    separation = create<Float> ({ "separation", 1 }, "Separation", 1.0f, 100.0f, 50.0f, "%");
}

void PellucidorParamStorage::addParameters (vtn::ParameterList& list)
{
    std::ranges::move (notYetAdded, std::back_inserter (list));
    // Drops the emptied entries, so that a second call adds nothing.
    notYetAdded.clear();
}
