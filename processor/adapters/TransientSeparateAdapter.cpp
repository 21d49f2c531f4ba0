/*
 * Computes the separator's settings from the storage on each call: one level for each portion,
 * fixed attack and release times, and a scaled separation. Solo is settled across all portions
 * first, since one solo changes the level of the others.
 */
#include "processor/adapters/TransientSeparateAdapter.h"

using namespace vtn::TransientSeparate;

namespace
{
constexpr PerPortion<float> attackSeconds { 0.0007207812f, 0.001471203f, 0.004365512f,
                                            0.112554856f };
constexpr PerPortion<float> releaseSeconds { 0.39999998f, 0.40000004f, 0.5386407f, 0.54711723f };
constexpr float lowestLevelDb = -100.0f, highestLevelDb = 12.0f, silencedDb = -144.0f;
constexpr float sharpnessPerPercent = 1.3f;
} // namespace

void TransientSeparateAdapter::fillDspParameters (DspParameters& parameters, float, vtn::BandList)
{
    const auto& storage = holder->getStorage();
    // A muted portion still counts here: if the only soloed portion is also muted, all of them are
    // silent.
    const auto anySolo = std::ranges::any_of (storage.portions, [] (const auto& controls)
                                              { return controls.solo->isOn(); });

    for (std::size_t index = 0; index < numPortions; ++index)
    {
        const auto& controls = storage.portions[index];
        const auto faderDb = controls.active->isOn() && ! anySolo ? controls.level->get() : 0.0f;
        const auto silenced = controls.mute->isOn() || (anySolo && ! controls.solo->isOn());

        // Silence is added after the clamp, which would otherwise lift it to -100 dB. A muted
        // fader at 6 dB gives -138 dB.
        parameters.levelDb[index] =
            std::clamp (faderDb, lowestLevelDb, highestLevelDb) + (silenced ? silencedDb : 0.0f);
    }

    parameters.attackTime = attackSeconds;
    parameters.releaseTime = releaseSeconds;
    // The default of 50 % gives 65, and the full range gives 1.3 to 130.
    parameters.separation = storage.separation->get() * sharpnessPerPercent;
}
