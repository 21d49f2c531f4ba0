#pragma once

#include "presets/format/Preset.h"

/** Reads files of either format as one product's presets. Never changes, so any thread may use
    it. */
class PresetReader
{
public:
    /** A record, or the reason why there is none. */
    struct Outcome
    {
        std::shared_ptr<Preset> preset {};
        juce::String refusal {};
    };

    PresetReader (std::unique_ptr<Preset::Validator> validator,
                  std::unique_ptr<Preset::Validator> legacyValidator,
                  std::unique_ptr<Preset::Hasher>);

    [[nodiscard]] Outcome readCurrentFormat (const juce::File&, bool isDefault) const;

    /** Tries the older format when the current one refuses the file, whatever its extension. */
    [[nodiscard]] Outcome readEitherFormat (const juce::File&, bool isDefault) const;

    [[nodiscard]] const Preset::Hasher& getHasher() const { return *hasher; }

private:
    std::unique_ptr<Preset::Validator> validator, legacyValidator;
    std::unique_ptr<Preset::Hasher> hasher;
};
