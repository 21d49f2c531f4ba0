/*
 * Opens the main page in a real editor and checks its layout, its mouse handling and what it shows
 * of the processor. Tests find controls by the text that identify() gives them, change parameters
 * through the fixture, and then call tick() so that the page takes up the new values before
 * anything is read from it. Only the solo test sends mouse events, and it sends them through the
 * window instead of to the control.
 */
#include "editor/pages/main/PellucidorMainPage.h"
#include "editor/widgets/VerdantineContext.h"
#include "processor/SignalPath.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;

/** The identifier of the parameter that a child of the page plays, or else the text it shows. */
juce::String identify (juce::Component& child)
{
    // A strip is named after both its controls, for example "attacklevel attackactive". Without an
    // on switch, only the identifier of the fader remains.
    if (auto* strip = dynamic_cast<FaderStrip*> (&child))
        return identify (strip->getFader())
               + (strip->getOnSwitch() != nullptr ? " " + identify (*strip->getOnSwitch()) : "");

    if (auto* slider = dynamic_cast<ParameterSlider*> (&child))
        return slider->getParameter().paramID;

    if (auto* button = dynamic_cast<ParameterToggleButton*> (&child))
        return button->getParameter().paramID;

    return getShownText (child);
}

class MainPageTest : public testing::Test
{
protected:
    // Looks at direct children only, and needs the whole identity: "attacklevel" alone would not
    // find a strip that also has a switch. It throws because a reference cannot stand for "not
    // found"; the test framework reports the exception as a failure of that test.
    juce::Component& getControl (const juce::String& identity) const
    {
        for (auto* child : page.getChildren())
            if (identify (*child) == identity)
                return *child;

        throw std::runtime_error ("The page has no " + identity.toStdString());
    }

    EditorFixture fixture;
    // Initialised from the fixture, which must therefore be declared before it. The page belongs
    // to the editor that open() returned here, so a test that closes or reopens the editor must
    // not use this reference, or getControl(), afterwards.
    PellucidorMainPage& page = findShown<PellucidorMainPage> (fixture.open());
};

/** Presses and releases through the window, so that mouse listeners hear of it too. */
void pressThroughWindow (juce::Component& target, juce::ModifierKeys keys)
{
    auto& peer = *target.getPeer();
    // The window expects positions relative to its own component, so the centre of the target is
    // converted first.
    const auto middle =
        peer.getComponent().getLocalPoint (&target, target.getLocalBounds().toFloat().getCentre());
    // Code that asks for the current modifiers, and not for those of the event, must see the same
    // keys. The old value comes back on return, so held keys do not leak into the next case.
    const juce::ScopedValueSetter heldKeys (juce::ModifierKeys::currentModifiers, keys);

    const auto send = [&] (juce::Point<float> position, int buttons)
    {
        peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position,
                               keys.withFlags (buttons), 0.0f, 0.0f,
                               juce::Time::currentTimeMillis());
    };

    // Released elsewhere, the press alone has its effect and the switch does not toggle.
    send (middle, juce::ModifierKeys::leftButtonModifier);
    // The button is still down while the position jumps to the corner of the window, which makes
    // this a drag away from the target. The last event then lets go there.
    send ({}, juce::ModifierKeys::leftButtonModifier);
    send ({}, 0);
}
} // namespace

TEST_F (MainPageTest, PutsEveryControlInItsPlace)
{
    std::vector<juce::String> children;

    // Children are listed in their stacking order, so the list below also fixes which child lies
    // above which. Trimming removes the space that is left after the bounds when a child has no
    // text.
    for (auto* child : page.getChildren())
        children.push_back ((child->getBounds().toString() + " " + identify (*child)).trim());

    EXPECT_EQ (page.getBounds().toString(), "5 5 890 570");
    EXPECT_THAT (children,
                 testing::ElementsAreArray ({ "275 517 338 37", // waveform
                                              "4 16 60 14 INPUT",
                                              "4 34 60 23 inputlevel",
                                              "4 63 60 507",  // meter
                                              "64 40 32 525", // divider
                                              "826 16 60 14 OUTPUT",
                                              "826 34 60 23 outputlevel",
                                              "826 63 60 507", // meter
                                              "794 40 32 525", // divider
                                              "88 4 244 59",   // maker's logo
                                              "336 22 60 22 active",
                                              "631 23 156 21", // product's logo
                                              "400 22 20 22 delta",
                                              "424 21 60 24 mix",
                                              "96 73 698 28", // heading
                                              "96 109 174 265 attacklevel attackactive",
                                              "160 382 20 19 attackmute",
                                              "184 382 20 19 attacksolo",
                                              "270 109 174 265 punchlevel punchactive",
                                              "334 382 20 19 punchmute",
                                              "358 382 20 19 punchsolo",
                                              "444 109 174 265 bodylevel bodyactive",
                                              "508 382 20 19 bodymute",
                                              "532 382 20 19 bodysolo",
                                              "618 109 174 265 roomlevel roomactive",
                                              "682 382 20 19 roommute",
                                              "706 382 20 19 roomsolo",
                                              "139 441 88 41 SIDECHAIN",
                                              "139 482 88 28 sidechain",
                                              "139 520 88 24 linkamt",
                                              "270 451 348 56 separation",
                                              "661 451 90 21 LIMITER",
                                              "661 482 90 28 SDactive",
                                              "661 520 90 24 SDthresh",
                                              "96 51 698 503" })); // bypass text
}

TEST_F (MainPageTest, KeepsEveryControlOnThePageAtEveryScaleAndSurvivesHavingNoRoom)
{
    for (const auto scale : { 0.5f, 0.73f, 2.0f })
    {
        fixture.setScale (scale);
        // The margin is cut to whole pixels, not rounded: 5 * 0.73 = 3.65 gives 3, and 5 * 0.5 =
        // 2.5 gives 2.
        EXPECT_EQ (page.getX(), static_cast<int> (5.0f * scale));

        for (auto* child : page.getChildren())
        {
            // An empty rectangle inside the page would pass the first check alone, so a control
            // that has shrunk to nothing needs the second.
            EXPECT_TRUE (page.getLocalBounds().contains (child->getBounds())
                         && ! child->getBounds().isEmpty())
                << child->getBounds().toString() << " at " << scale;
        }
    }

    // These sizes are far too small for the layout. The test only asks that laying out and
    // painting get through them.
    for (const auto side : { 0, 7, 150 })
    {
        page.setSize (side, side);
        EXPECT_TRUE (fixture.takeSnapshot().isValid());
    }
}

TEST_F (MainPageTest, APlainPressOnSoloClearsTheOtherBandsWithoutTellingTheHost)
{
    struct Listener final : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override { ++calls; }
        void parameterGestureChanged (int, bool) override { ++calls; }
        int calls = 0;
    };

    using Keys = juce::ModifierKeys;
    const std::array solos { "attacksolo", "punchsolo", "bodysolo", "roomsolo" };

    // The digits stand for attack, punch, body and room, in the order of the solos array. Every
    // case starts from "1111", so a 0 marks a band that the press has cleared. Shift, Ctrl and a
    // press on a mute button leave all four on, while Alt acts like a plain press.
    const std::tuple<const char*, int, const char*> cases[] {
        { "punchsolo", Keys::noModifiers, "0100" },   { "roomsolo", Keys::altModifier, "0001" },
        { "punchsolo", Keys::shiftModifier, "1111" }, { "punchsolo", Keys::ctrlModifier, "1111" },
        { "punchmute", Keys::noModifiers, "1111" },
    };

    for (const auto& [pressed, keys, expected] : cases)
    {
        for (const auto* solo : solos)
            fixture.setParameter (solo, 1.0f);

        // Added after the parameters are set up, so that only the press could be counted, and
        // removed before it goes out of scope. It listens to attacksolo because that parameter
        // goes from 1 to 0 in the first two cases, where a call would show that the host was told.
        Listener host;
        fixture.getParameter ("attacksolo").addListener (&host);
        pressThroughWindow (getControl (pressed), keys);
        fixture.getParameter ("attacksolo").removeListener (&host);
        // The buttons take their state from the parameters at the tick, so reading them earlier
        // could show the old lights.
        fixture.tick();

        std::string lit;

        for (const auto* solo : solos)
            lit += dynamic_cast<juce::Button&> (getControl (solo)).getToggleState() ? '1' : '0';

        EXPECT_EQ (lit, expected) << pressed << " with keys " << keys;
        EXPECT_EQ (host.calls, 0);
    }
}

TEST_F (MainPageTest, BypassCoversTheCentreAndTheLimiterSwitchDimsItsThreshold)
{
    for (const auto isOn : { false, true })
    {
        // The values lie on either side of the point where a switch turns on: 0.49 still counts as
        // off and 0.5 as on. The two switches are always set opposite to each other, so the effect
        // of one cannot pass for that of the other.
        fixture.getParameter ("active").setValue (isOn ? 0.5f : 0.49f);
        fixture.getParameter ("SDactive").setValue (isOn ? 0.49f : 0.5f);
        fixture.tick();

        // The bypass text covers x from 96 to 794 and y from 51 to 554. The solo button at 532,
        // 382 lies under it, but the bypass switch ends at y = 44 and the output level starts at x
        // = 826, so both can still be reached.
        EXPECT_EQ (isReachable (getControl ("bodysolo")), isOn);
        EXPECT_TRUE (isReachable (getControl ("active")));
        EXPECT_TRUE (isReachable (getControl ("outputlevel")));
        EXPECT_EQ (dynamic_cast<VerdantineSliderBase&> (getControl ("SDthresh")).hasActiveLook(),
                   ! isOn);
    }
}

TEST_F (MainPageTest, EachMeterShowsItsOwnEndOfTheSignalPathWithAColumnPerChannel)
{
    // Gives the texts of one meter, where 0 is the input and 1 the output. It looks the editor up
    // at each call, so it still works after the editor has been reopened.
    const auto readOuts = [&] (std::size_t meter)
    {
        std::vector<juce::String> texts;

        for (auto* label :
             findAll<juce::Label> (*findAll<TickMeter> (fixture.getEditor()).at (meter)))
            texts.push_back (label->getText());

        return texts;
    };

    auto& processor = fixture.getProcessor();
    fixture.setParameter ("outputlevel", -6.0f);
    // The channel count covers all input buses, so the sidechain has its channels in the block
    // too. They stay silent.
    juce::AudioBuffer<float> block (processor.getTotalNumInputChannels(), 480);
    juce::MidiBuffer midi;

    for (int i = 0; i < 500; ++i)
    {
        // The processor writes its output into the same block. Without refilling it, the next
        // round would be fed the output of this one, 6 dB lower each time.
        block.clear();
        std::fill_n (block.getWritePointer (0), block.getNumSamples(), 0.1f);
        std::fill_n (block.getWritePointer (1), block.getNumSamples(), 0.01f);
        processor.processBlock (block, midi);
    }

    fixture.tick();
    // 0.1 is -20 dB and 0.01 is -40 dB, with two texts per channel. The output level takes off
    // another 6 dB, hence -26 and -46.
    EXPECT_THAT (readOuts (0), ElementsAre ("-20.0", "-20", "-40.0", "-40"));
    EXPECT_THAT (readOuts (1), ElementsAre ("-26.0", "-26", "-46.0", "-46"));

    const auto mono = juce::AudioChannelSet::mono();
    // The editor is closed before the buses change, and the new one builds its meters for one
    // channel, which leaves two texts in each.
    fixture.close();
    ASSERT_TRUE (processor.setBusesLayout ({ { mono, mono }, { mono } }));
    fixture.open();
    EXPECT_EQ (readOuts (0).size(), 2u);
    EXPECT_EQ (readOuts (1).size(), 2u);
}

TEST_F (MainPageTest, TheMixAdapterOffersAPageWithItsKnob)
{
    VerdantineContext context { .timerSource = &fixture.getEditor() };
    const auto mixPage = fixture.getProcessor().getSignalPath().createMixPage (context);

    ASSERT_NE (mixPage, nullptr);
    mixPage->setSize (370, 200);

    auto& knob = findShown<ParameterSlider> (*mixPage);
    EXPECT_EQ (identify (knob), "mix");
    // The knob is in the middle of the page: 160 + 25 = 185 is half of 370, and 75 + 25 = 100 is
    // half of 200.
    EXPECT_EQ (knob.getBounds().toString(), "160 75 50 50");
}
