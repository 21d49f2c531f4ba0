/*
 * Pins down the preset format: the bytes of saved files and cache entries, the hashes, the reasons
 * for refusing a file, and what a preset hands to its owner. The fixture writes a text to Kick.vtn
 * and passes it to the current or the legacy reader, which returns a preset or throws a ReadError.
 * Most tests are tables of inputs and expected outcomes that go through these helpers. All loads
 * share that one file, and applying a preset reads it again, so the order of loading, rewriting
 * and applying matters.
 */
#include "presets/format/Hashing.h"
#include "presets/format/Preset.h"
#include "tests/helpers/FakePresetOwner.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
class PresetFormat : public testing::Test
{
protected:
    // Builds a text that the current reader accepts as long as nothing is added. The further
    // members go in before the closing brace, so they must be empty or begin with their own comma.
    static juce::String presetText (const juce::String& furtherMembers)
    {
        return R"({"preset_version": "1.0.0", "processor_state": {"plugin_id": "pl7x"})"
               + furtherMembers + "}";
    }

    // Replaces whatever an earlier call left in Kick.vtn. A ReadError passes through to the
    // caller.
    std::shared_ptr<Preset> load (const juce::String& text) const
    {
        return Preset::load (folder.write ("Kick.vtn", text), hasher, &validator, false);
    }

    std::shared_ptr<Preset> loadLegacy (const juce::String& text) const
    {
        return Preset::loadLegacy (folder.write ("Kick.vtn", text), hasher, &validator, false);
    }

    // Turns an outcome into text that a table can hold: the message of a ReadError, or "accepted".
    // Exceptions of other types are not caught here and fail the test.
    static juce::String refusalOf (const std::function<void()>& read)
    {
        try
        {
            read();
            return "accepted";
        }
        catch (const Preset::ReadError& error)
        {
            return error.what();
        }
    }

    TemporaryFolder folder;
    Preset::XxHasher hasher;
    Preset::IdValidator validator { "pl7x" };
};

TEST_F (PresetFormat, FileAndCacheEntryAreWrittenToTheByte)
{
    const auto state = parseJson (R"({"plugin_id": "pl7x"})");
    (folder / "User").createDirectory();
    // The details differ from what is stored. The ending .Preset becomes .vtn, the address loses
    // its query, "mix BUS" becomes "Mix Bus" and "dry" becomes "Dry", while the empty tag is kept.
    const auto preset = Preset::create (folder / "User/My.Preset", "pl7x",
                                        { .author = juce::String::fromUTF8 ("zo\xc3\xab"),
                                          .authorUrl = juce::URL ("https://a.invalid/me?ref=1"),
                                          .category = "mix BUS",
                                          .tags = { "dry", "" },
                                          .description = "Two\nlines" },
                                        state, hasher, false);

    ASSERT_TRUE (preset->save (state, {}).wasOk());
    EXPECT_EQ (preset->getFile(), folder / "User/My.vtn");
    // The replacement turns the real line feeds of the raw literal into the CR LF pairs that the
    // file must have. The \n in the description is a backslash and a letter here, so it is left
    // alone.
    EXPECT_EQ (preset->getFile().loadFileAsString(), juce::String (R"({
  "preset_version": "1.0.0",
  "processor_state": {
    "plugin_id": "pl7x"
  },
  "midi_mappings": null,
  "creator": {
    "author": "zo\u00eb",
    "author_url": "https://a.invalid/me",
    "category": "Mix Bus",
    "subcategory": "",
    "tags": [
      "Dry",
      ""
    ],
    "description": "Two\nlines"
  }
})")
                                                         .replace ("\n", "\r\n"));

    // The path is relative to the folder passed to toCacheEntry. Its separator is escaped because
    // a Windows backslash has to be doubled in JSON.
    const auto entry =
        R"({"path": "User)" + juce::JSON::escapeString (juce::File::getSeparatorString())
        + R"(My.vtn", "plugin_id": "pl7x", "author": "zo\u00eb", )"
          R"("author_url": "https://a.invalid/me", "category": "Mix Bus", "subcategory": "", )"
          R"("tags": ["Dry", ""], "description": "Two\nlines", "hash": "2ef913ccfa5fbee7", )"
          R"("_legacy_": false})";

    // The preset as created, as read from its file and as rebuilt from the cache entry must all
    // give the same entry, hash included.
    for (const auto& record : { preset, Preset::load (preset->getFile(), hasher, nullptr, false),
                                Preset::fromCacheEntry (entry, folder.get(), false) })
        EXPECT_EQ (record->toCacheEntry (folder.get()), entry);
}

// The values are fixed because a hash that came out differently would no longer match a stored
// favourite. The first state has its keys out of order, also in the nested group, so the hasher
// has to sort at both levels. The second hash has 15 digits instead of 16, because a leading zero
// is not written.
TEST_F (PresetFormat, HashesAreThoseThatUsersFavouritesHold)
{
    // From the reference hash routine, given the sorted one-line texts directly.
    const std::pair<const char*, const char*> cases[] {
        { R"({"plugin_id": "pl7x", "mix": 33.33333206176758, "active": 0.0,
              "group": {"z": 1, "a": [2, "\u00e9"]}, "SDactive": 1.0})",
          "deb77c8c69410943" },
        { R"({"n": 12})", "bf57ec5d71fc797" },
    };

    for (const auto& [state, hash] : cases)
        EXPECT_EQ (hasher.hashVar (parseJson (state)), hash);

    EXPECT_EQ (hasher.hashFile (folder.write ("bytes", "abc")), "78af5f94892f3950");
}

TEST_F (PresetFormat, TheHashedTextIsTheFrameworksOneLineJson)
{
    // JSON::toString keeps the order of the keys, so each state must already be in the order into
    // which the hasher sorts. That is also why "double" is set before "float" below.
    auto sortedStates = *parseJson (R"([
        {},
        {"a": 0.0, "b": -0.0, "c": 1.0, "d": -100.0, "e": 1e-30, "f": 0.001, "g": 0.9999999999999999},
        {"a": 0, "b": 1, "c": true, "d": "1.0", "e": null, "f": [0.0, {"g": 1.0}]},
        {"\t": 1, "\"": 2, "/": 3, "\\": 4, "\u007f": 5, "\u00e9": 6, "\ud83e\udd41": 7}])")
                             .getArray();

    // The fixed seed makes a failure come back with the same numbers.
    juce::Random random (1);

    for (auto i = 0; i < 50'000; ++i)
    {
        // The exponent i % 13 - 5 runs from -5 to 7, so the numbers range from tiny fractions to
        // about five million, on both sides of zero.
        const auto number = (random.nextDouble() - 0.5) * std::pow (10.0, i % 13 - 5);
        juce::var state;
        JsonState::createObject (state);
        JsonState::setProperty (state, "double", number);
        // A float widened to double needs other digits than the number it came from: a third of a
        // hundred turns into 33.33333206176758.
        JsonState::setProperty (state, "float", static_cast<float> (number));
        sortedStates.add (state);
    }

    for (const auto& state : sortedStates)
    {
        const auto text = juce::JSON::toString (state, true).toStdString();
        // ASSERT stops at the first mismatch, so that a broken hasher does not report each of the
        // 50,004 states.
        ASSERT_EQ (hasher.hashVar (state).toStdString(), hashBytes (text)) << text;
    }
}

// The first hash comes from the state in memory, the second from the parsed file. They agree only
// if each number is written with enough digits to be read back as the same value.
TEST_F (PresetFormat, AHashSurvivesTheTripThroughTheFileForAnyValue)
{
    juce::Random random (1);
    auto state = makePresetState (0);

    // The exponents run from -10 to 3, which covers very small values as well as some in the
    // hundreds.
    for (auto i = 0; i < 2000; ++i)
        JsonState::setProperty (state, "value" + juce::String (i),
                                (random.nextFloat() - 0.5f)
                                    * std::pow (10.0f, static_cast<float> (i % 14 - 10)));

    const auto preset = Preset::create (folder / "Kick.vtn", "pl7x", {}, state, hasher, false);
    ASSERT_TRUE (preset->save (state, {}).wasOk());
    EXPECT_EQ (Preset::load (preset->getFile(), hasher, nullptr, false)->getHash(),
               preset->getHash());
}

TEST_F (PresetFormat, EachReaderSaysWhyItRefusesAFile)
{
    constexpr auto notAPreset = "not a valid preset file";
    constexpr auto noId = "missing plug-in id field";

    // The columns are the text, the current reader's outcome and the legacy reader's. The current
    // reader looks at the version first, then at the state and then at the id inside it, which is
    // compared with regard to case. The legacy reader wants pluginID at the top level, so it finds
    // no id in a current file.
    const std::tuple<juce::String, const char*, const char*> cases[] {
        { "", notAPreset, notAPreset },
        { "[1]", notAPreset, notAPreset },
        { R"({"preset_version": 1})", "unsupported preset version", noId },
        { R"({"preset_version": "1.0.0"})", "missing processor state", noId },
        { R"({"preset_version": "1.0.0", "processor_state": 4})", noId, noId },
        { presetText ({}).replace ("pl7x", "PL7X"), "preset validation failed", noId },
        { presetText ({}), "accepted", noId },
        { R"({"pluginID": "else"})", notAPreset, "preset validation failed" },
        { R"({"pluginID": "pl7x"})", notAPreset, "accepted" },
    };

    for (const auto& [text, current, legacy] : cases)
    {
        // Not every compiler lets a lambda capture a name from a structured binding, so the
        // lambdas capture this reference.
        const auto& content = text;
        EXPECT_EQ (refusalOf ([&] { load (content); }), current) << text;
        EXPECT_EQ (refusalOf ([&] { loadLegacy (content); }), legacy) << text;
    }
}

// A juce::String ends at its first zero character, so a zero that got through would cut the text
// short.
TEST_F (PresetFormat, AZeroCharacterAnywhereStandsAsTheReplacementCharacter)
{
    const auto stand = juce::String::charToString (0xfffd);
    // The raw literals hold JSON escapes. Two backslashes are one escaped backslash, so the u0000
    // after them is plain text and stays. With three, the first two make a backslash and the third
    // begins the escape for zero.
    const std::pair<const char*, juce::String> cases[] {
        { R"(\u0000)", stand },
        { R"(a\u0000b\u0000)", "a" + stand + "b" + stand },
        { R"(\\u0000)", R"(\u0000)" },
        { R"(\\\u0000\\)", "\\" + stand + "\\" },
    };

    for (const auto& [escaped, text] : cases)
    {
        // The same escape goes into a top-level member, a creator member and the author. Only the
        // author is compared; the other two just must not stop the file from being read.
        const juce::String member = R"("x": ")" + juce::String (escaped) + R"(")";
        const auto preset = load (presetText (", " + member + R"(, "creator": {)" + member
                                              + R"(, "author": ")" + escaped + R"("})"));
        EXPECT_EQ (preset->getAuthor(), text) << escaped;
        EXPECT_EQ (refusalOf ([&] { loadLegacy (R"({"pluginID": "pl7x", )" + member + "}"); }),
                   "accepted")
            << escaped;
    }
}

TEST_F (PresetFormat, TheCreatorBlockIsReadLeniently)
{
    const std::tuple<const char*, const char*, const char*> cases[] {
        { "", "", "" },
        { R"(, "creator": {"tags": "one"})", "http://", "" },
        { R"(, "creator": {"author_url": " a.invalid ", "tags": [7, "x", "X"]})",
          "http://a.invalid", "7,X,X" },
        { R"(, "creator": {"author_url": "HTTPS://a.invalid"})", "HTTPS://a.invalid", "" },
        { R"(, "creator": {"author_url": "a.invalid:8080/me"})", "http://a.invalid:8080/me", "" },
        { R"~(, "creator": {"author_url": "javascript:alert(1)"})~", "javascript:alert(1)", "" },
        { R"(, "creator": {"author_url": "file:///etc/passwd"})", "file:///etc/passwd", "" },
    };

    for (const auto& [creator, address, tags] : cases)
    {
        const auto preset = load (presetText (creator));
        EXPECT_EQ (preset->getAuthorUrl().toString (true), address) << creator;
        EXPECT_EQ (preset->getTags().joinIntoString (","), tags) << creator;
    }
}

TEST_F (PresetFormat, TitleCaseKeepsSpacesAndQuotedStretches)
{
    // Spaces are kept one for one. Within quotes everything turns to lower case, so "Big ROOM"
    // becomes "big room", and a hyphen does not start a new word, so hi-FI becomes Hi-fi.
    const std::pair<const char*, const char*> cases[] {
        { "", "" },
        { " deep  HOUSE ", " Deep  House " },
        { R"(a "Big ROOM" hi-FI)", R"(A "big room" Hi-fi)" },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (Preset::toTitleCase (text), expected);
}

TEST_F (PresetFormat, ApplyingHandsOverWhatTheFileHoldsNow)
{
    FakePresetOwner owner;
    const auto preset = load (presetText ({}));
    // The file changes after loading, so the 3 can only reach the owner if applying reads the file
    // again. The new text has neither version nor plug-in id, and is applied all the same.
    folder.write ("Kick.vtn", R"({"processor_state": {"attacklevel": 3}, "midi_mappings": 5})");
    preset->applyTo (owner, true);

    // A legacy file keeps its values at the top level. The trip through a cache entry shows that
    // the preset is still known as legacy afterwards.
    const auto legacy = loadLegacy (R"({"pluginID": "pl7x", "attacklevel": 0.5})");
    Preset::fromCacheEntry (legacy->toCacheEntry (folder.get()), folder.get(), false)
        ->applyTo (owner, false);

    ASSERT_EQ (owner.restores.size(), 2U);
    EXPECT_EQ (owner.restores[0].state["attacklevel"], juce::var (3));
    EXPECT_TRUE (owner.restores[0].keepSettings && ! owner.restores[0].legacy);
    EXPECT_EQ (owner.restores[1].state["attacklevel"], juce::var (0.5));
    EXPECT_TRUE (! owner.restores[1].keepSettings && owner.restores[1].legacy);
    EXPECT_EQ (owner.mappings, std::vector<juce::var> { 5 });
}

TEST_F (PresetFormat, AFileThatNoLongerHoldsAStateAppliesNothing)
{
    FakePresetOwner owner;

    // Both presets are loaded before the loop starts, the second over the file of the first. That
    // does no harm, because the loop rewrites the file before applying.
    for (const auto& preset : { load (presetText ({})), loadLegacy (R"({"pluginID": "pl7x"})") })
    {
        for (const auto* text : { "", R"({"processor_state": {"a)", "{}",
                                  R"({"processor_state": 1})", R"({"processor_state": {}})" })
        {
            folder.write ("Kick.vtn", text);
            preset->applyTo (owner, true);
        }

        // A missing file is the last case for each preset. The next round creates the file again.
        preset->getFile().deleteFile();
        preset->applyTo (owner, true);
    }

    EXPECT_TRUE (owner.restores.empty() && owner.mappings.empty());
}

TEST_F (PresetFormat, NothingIsSavedThatCouldNotBeReadBack)
{
    const auto state = makePresetState (0);
    // The description alone is as long as the largest file allowed, so the JSON around it takes
    // the text over the limit.
    const auto endless =
        juce::String::repeatedString ("x", static_cast<int> (Preset::maximumFileSize));
    const auto preset = Preset::create (folder / "Kick.vtn", "pl7x", { .description = endless },
                                        state, hasher, false);

    EXPECT_TRUE (preset->save (state, {}).failed());
    EXPECT_FALSE (preset->fileExists());
}
} // namespace
