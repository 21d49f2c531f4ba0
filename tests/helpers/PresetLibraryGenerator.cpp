/*
 * Writes made-up preset files that depend on nothing random from outside. generatePresetLibrary
 * draws the names and details from one generator with a fixed seed and hands each preset's number
 * to writePresetFile, which passes it to makePresetState as the seed of the sound. The order of
 * the draws is part of the result: one more or one fewer changes what follows.
 */
#include "tests/helpers/PresetLibraryGenerator.h"

#include "support/Json.h"
#include "support/Product.h"
#include "support/StateKeys.h"
#include "support/SystemCalls.h"

#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

namespace
{
constexpr std::array banks { "Factory", "User", "Studio Drums", "Live Rooms", "Tape Era", "Club" };
constexpr std::array categories {
    "Drums", "Bass", "Guitar", "Vocals", "Keys", "Mix Bus", "Fx", ""
};
constexpr std::array adjectives {
    "Tight", "Deep", "Roomy", "Snappy", "Soft", "Huge", "Dry", "Warm"
};
constexpr std::array nouns { "Kick", "Snare", "Toms", "Loop", "Pluck", "Strum", "Piano", "Claps" };
constexpr std::array tags {
    "Punchy", "Subtle", "Extreme", "Ambient", "Clean", "Vintage", "Modern"
};
constexpr int presetsPerAuthor = 50;

// The remainder of the raw number gives the same choice with each standard library, which the
// standard distributions do not promise. The list must not be empty.
juce::String pick (const auto& words, std::mt19937& random)
{
    return words[random() % words.size()];
}
} // namespace

juce::var makePresetState (int seed)
{
    std::mt19937 random (static_cast<unsigned> (seed));
    juce::var state;
    JsonState::createObject (state);

    const auto set = [&state] (const juce::String& key, const juce::var& value)
    { JsonState::setProperty (state, key, value); };

    // Divides the range into 100,000 steps and stops one short of the upper end: from -6 to 6, a
    // remainder of 50,000 gives 0.
    const auto between = [&random] (float low, float high)
    { return low + (high - low) * static_cast<float> (random() % 100'000) / 100'000.0f; };

    set (keys::pluginId, product::pluginCode);
    set (keys::pluginVersion, product::version);

    for (const auto& [key, value] : { std::pair { "active", 1.0 },
                                      { "useOGL", 0.0 },
                                      { "showmeters", 1.0 },
                                      { "meterbrightness", 100.0 },
                                      { "colorscheme", 1.0 },
                                      { "uiscale", 1.0 },
                                      { "mix", 100.0 },
                                      { "delta", 0.0 },
                                      { "sidechain", 0.0 },
                                      { "SDactive", 1.0 } })
        set (key, value);

    // These calls and those for the bands below take their numbers in turn, so a new call in
    // between gives the later parameters other values for the same seed.
    set ("inputlevel", between (-6.0f, 6.0f));
    set ("outputlevel", between (-6.0f, 6.0f));
    set ("linkamt", between (0.0f, 100.0f));
    set ("SDthresh", between (-12.0f, 0.0f));
    set ("separation", between (1.0f, 100.0f));

    for (const juce::String band : { "attack", "punch", "body", "room" })
    {
        set (band + "level", between (-18.0f, 12.0f));
        set (band + "active", 1.0);
        set (band + "mute", 0.0);
        set (band + "solo", 0.0);
    }

    return state;
}

juce::File writePresetFile (const juce::File& file, const PresetDetails& details, int seed)
{
    juce::var creator;
    JsonState::createObject (creator);
    JsonState::setProperty (creator, keys::author, details.author);
    JsonState::setProperty (creator, keys::authorUrl, details.authorUrl);
    JsonState::setProperty (creator, keys::category, details.category);
    JsonState::setProperty (creator, keys::subcategory, details.subcategory);
    JsonState::setProperty (creator, keys::tags, details.tags);
    JsonState::setProperty (creator, keys::description, details.description);

    juce::var root;
    JsonState::createObject (root);
    JsonState::setProperty (root, keys::presetVersion, "1.0.0");
    JsonState::setProperty (root, keys::processorState, makePresetState (seed));
    JsonState::setProperty (root, keys::midiMappings, {});
    JsonState::setProperty (root, keys::creator, creator);

    // Not through the framework's stream, which waits for the disk after each of the many files.
    const auto text = juce::JSON::toString (root).toStdString();
    // A folder that cannot be made shows up as the failed write below.
    file.getParentDirectory().createDirectory();

    // The flush sends the buffered text out before the stream is tested, so that a failure at that
    // point throws too. The stream is a temporary and closes the file before the function returns.
    if (! (std::ofstream (toSystemPath (file), std::ios::binary) << text << std::flush))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());

    return file;
}

void generatePresetLibrary (const juce::File& root, int count)
{
    std::mt19937 random (1);
    // A count of 1000 gives 23 authors, and a count below 50 still gives 3.
    const auto authorCount = static_cast<unsigned> (count / presetsPerAuthor + 3);

    for (auto number = 1; number <= count; ++number)
    {
        PresetDetails details { .author = "Author " + juce::String (random() % authorCount + 1),
                                .category = pick (categories, random),
                                .description = "Brings out the attack and tidies the room.",
                                .authorUrl = "https://example.invalid/presets" };

        // Asks for none to three tags; a tag drawn twice is kept once, so there can be fewer than
        // were drawn.
        for (auto remaining = random() % 4; remaining > 0; --remaining)
            details.tags.addIfNotAlreadyThere (pick (tags, random));

        const auto bank = pick (banks, random);
        // Drawn in a statement of its own, because the operands of + may be evaluated in either
        // order, which would let the adjective and the noun swap their numbers.
        const auto adjective = pick (adjectives, random);
        // The number makes the name unique, so no preset overwrites another of the same run.
        const auto name = adjective + " " + pick (nouns, random) + " " + juce::String (number);

        writePresetFile (root.getChildFile (bank)
                             .getChildFile (details.category)
                             .getChildFile (name + product::presetExtension),
                         details, number);
    }
}
