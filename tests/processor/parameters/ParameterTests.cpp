/*
 * Pins how parameters turn values into text and back, and what they do with input that is out of
 * range or not a number. Most tests ask the processor's own parameters, while two build a
 * parameter with limits that are easy to calculate with. Values given to `setValue` and `getText`
 * are normalised from 0 to 1, whereas `get` returns the plain value.
 */
#include "processor/parameters/VerdantineParameterInt.h"
#include "tests/processor/ProcessorFixture.h"

namespace
{
using Parameters = PellucidorFixture;

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

TEST_F (Parameters, ShowTheirValuesAsText)
{
    struct Case
    {
        const char* identifier;
        float normalised;
        int maximumLength;
        const char* text;
    };

    // A maximum length of 0 means no limit, and 4 cuts "-100.00" to "-100". Switches and choices
    // ignore it. On the range from -24 to 24, 0.49995 is -0.0024, which must not show as "-0.00".
    // Values outside the range are limited, and NaN reads as the minimum. The scheme rounds to one
    // of three entries: 0.24 * 2 = 0.48 gives the first, and 0.3 * 2 = 0.6 the second.
    for (const auto& [identifier, normalised, maximumLength, text] :
         { Case { "inputlevel", 0.75f, 1024, "12.00" }, Case { "inputlevel", 0.5f, 0, "0.00" },
           Case { "inputlevel", 0.49995f, 0, "0.00" }, Case { "inputlevel", 7.0f, 0, "24.00" },
           Case { "inputlevel", notANumber, 0, "-24.00" }, Case { "attacklevel", 0.5f, 0, "-8.12" },
           Case { "attacklevel", 0.0f, 0, "-100.00" }, Case { "attacklevel", 0.0f, 4, "-100" },
           Case { "delta", 0.49f, 1, "Off" }, Case { "delta", 0.5f, 1, "On" },
           Case { "colorscheme", 0.24f, 1, "VERDANTINE" },
           Case { "colorscheme", 0.3f, 1, "MODERN" },
           Case { "colorscheme", infinity, 1, "TWIN TURBO" } })
        EXPECT_EQ (parameter (identifier).getText (normalised, maximumLength), text) << identifier;
}

TEST_F (Parameters, FormatWithAnyNumberOfDecimalsAndTheUnit)
{
    const VerdantineParameterFloat level ({ "level", 1 }, "Level", -10.0f, 10.0f, 0.0f, "dB");

    // 0.628 of the range from -10 to 10 is 2.56, shown with one decimal.
    EXPECT_EQ (level.formatValue (0.628f, 0, 1, true), "2.6dB");
    EXPECT_EQ (level.formatValue (0.375f, 0, 0, false), "-2");
    // The maximum length of 3 applies to the number alone, and the unit is added after the cut.
    EXPECT_EQ (level.formatValue (0.0f, 3, 2, true), "-10dB");
    // A negative number of decimals leaves out the number and shows the unit, although the last
    // argument is false.
    EXPECT_EQ (level.formatValue (0.5f, 0, -1, false), "dB");
}

TEST_F (Parameters, ReadAnyText)
{
    struct Case
    {
        const char* identifier;
        const char* text;
        float normalised;
    };

    // "6 dB" is (6 + 24) / 48 = 0.625. Text without a usable number counts as 0 dB, which is 0.5
    // here. Numbers outside the range go to its nearest end, so a separation of 0 gives the
    // minimum of 1. A switch accepts several words in any case shown here, but a choice has to
    // match exactly: "modern" falls back to the first entry.
    for (const auto& [identifier, text, normalised] :
         { Case { "inputlevel", "6 dB", 0.625f }, Case { "inputlevel", "loud", 0.5f },
           Case { "inputlevel", "nan", 0.5f }, Case { "inputlevel", "1e99", 1.0f },
           Case { "attacklevel", "-inf", 0.0f }, Case { "separation", "0", 0.0f },
           Case { "delta", "YES", 1.0f }, Case { "delta", "On", 1.0f }, Case { "delta", "2", 1.0f },
           Case { "delta", "false", 0.0f }, Case { "delta", "maybe", 0.0f },
           Case { "colorscheme", "MODERN", 0.5f }, Case { "colorscheme", "modern", 0.0f } })
        EXPECT_FLOAT_EQ (parameter (identifier).getValueForText (text), normalised) << text;
}

TEST_F (Parameters, NeverHoldAValueThatIsNotANumber)
{
    for (auto* each : processor.getParameters())
    {
        // Starts from 1, so a NaN that was stored, or replaced with 0, would show.
        each->setValue (1.0f);
        each->setValue (notANumber);
        EXPECT_EQ (each->getValue(), 1.0f) << each->getName (100);
    }
}

TEST_F (Parameters, ASwitchKeepsWhatItWasGivenAndAChoiceRoundsIt)
{
    parameter ("delta").setValue (0.3f);
    parameter ("colorscheme").setValue (0.3f);

    EXPECT_EQ (parameter ("delta").getValue(), 0.3f);
    // 0.3 * 2 = 0.6 rounds to index 1, which is 0.5 in normalised form. The switch does not round
    // what it stores, even though its text would be "Off".
    EXPECT_EQ (parameter ("colorscheme").getValue(), 0.5f);
    EXPECT_EQ (get ("colorscheme"), 1.0f);
}

TEST_F (Parameters, TheEditorsSettersTellTheHostOnlyOfChanges)
{
    ProcessorSpy spy (processor);
    auto& scale = *processor.getSettings().uiScale;
    auto& scheme = *processor.getSettings().colourScheme;

    // The scale ends at 4, so 9 is limited to 4. After that 10 gives the same 4, which is no
    // change, and NaN is ignored.
    for (const auto plain : { 1.0f, 9.0f, 10.0f, notANumber })
        scale.setPlainValueNotifyingHost (plain);

    for (const auto index : { 1, 2, 2 })
        scheme.setIndexNotifyingHost (index);

    EXPECT_EQ (spy.heardOf (scale), "set");
    EXPECT_EQ (scale.get(), 4.0f);
    EXPECT_EQ (spy.heardOf (scheme), "set");
    EXPECT_EQ (scheme.getIndex(), 2);
}

// The range from 1 to 9 has nine whole values, eight steps apart. 0.55 gives 1 + 0.55 * 8 = 5.4,
// which rounds to 5, and "7" reads as 6 / 8 = 0.75. The legacy limits affect only the legacy
// range, where 1.0 still means 5. A new default leaves the current value alone.
TEST_F (Parameters, AnIntegerStaysWholeAndMayHaveHadOtherLimits)
{
    VerdantineParameterInt voices ({ "voices", 1 }, "Voices", 1, 9, 3);
    voices.setLegacyMinMax (1, 5);
    voices.setValue (0.55f);
    voices.setDefaultValue (1.0f);

    EXPECT_EQ (voices.get(), 5.0f);
    EXPECT_EQ (voices.getDefaultValue(), 1.0f);
    EXPECT_EQ (voices.getNumSteps(), 9);
    EXPECT_EQ (voices.getText (0.25f, 0), "3");
    EXPECT_EQ (voices.getValueForText ("7"), 0.75f);
    EXPECT_EQ (voices.getLegacyRange().convertFrom0to1 (1.0f), 5.0f);
}
} // namespace
