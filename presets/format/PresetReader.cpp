/*
 * Wraps the throwing loaders of Preset so that callers get an Outcome instead of an exception. The
 * hasher is dereferenced on each read and must not be null, while either validator may be.
 */
#include "presets/format/PresetReader.h"

PresetReader::PresetReader (std::unique_ptr<Preset::Validator> forCurrentFormat,
                            std::unique_ptr<Preset::Validator> forLegacyFormat,
                            std::unique_ptr<Preset::Hasher> stateHasher)
    : validator (std::move (forCurrentFormat)),
      legacyValidator (std::move (forLegacyFormat)),
      hasher (std::move (stateHasher))
{
}

PresetReader::Outcome PresetReader::readCurrentFormat (const juce::File& file, bool isDefault) const
{
    try
    {
        // Only the preset is set here, so the refusal stays empty on success.
        return { .preset = Preset::load (file, *hasher, validator.get(), isDefault) };
    }
    catch (const std::exception& error)
    {
        return { .refusal = error.what() };
    }
}

PresetReader::Outcome PresetReader::readEitherFormat (const juce::File& file, bool isDefault) const
{
    auto current = readCurrentFormat (file, isDefault);

    if (current.preset != nullptr)
        return current;

    try
    {
        // The legacy format has its own validator, so a file refused by the first one can still be
        // accepted here.
        return { .preset = Preset::loadLegacy (file, *hasher, legacyValidator.get(), isDefault) };
    }
    catch (const std::exception&)
    {
        // The first reader tells more kinds of fault apart.
        return current;
    }
}
