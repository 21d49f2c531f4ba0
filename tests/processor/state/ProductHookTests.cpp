/*
 * Runs the shared save, restore and randomise paths on a product that hooks into them. One test
 * changes values, saves, restores a bare state and then the first chunk, so each restore has
 * something to move. The others cover a parameter that plain states leave alone, the marks for
 * changes by the host, and what randomising spares or resets.
 */
#include "tests/processor/OtherProduct.h"
#include "tests/processor/ProcessorFixture.h"

namespace
{
using ProductHooks = ProcessorFixture<OtherProduct>;

TEST_F (ProductHooks, ShapeWhatIsSavedAndItComesBack)
{
    set ("lforate", 25.0f);
    processor.extra->setValue (0.75f);
    processor.schn = 3;

    const auto chunk = save();
    const auto state = saveParsed()["processor_state"];

    EXPECT_EQ (chunk.getSize(), 1000u);
    EXPECT_EQ (state.getDynamicObject()->getProperties().getName (2).toString(), "useOGL");
    EXPECT_EQ (static_cast<float> (state["lfo"]["rate"]), 25.0f);
    EXPECT_FALSE (state.hasProperty ("unsaved"));

    restore (R"({ "processor_state": {}, "schn": "none" })");
    EXPECT_EQ (get ("lforate"), 50.0f);
    EXPECT_EQ (processor.extra->get(), 50.0f);
    EXPECT_EQ (processor.schn, 0);

    // The chunk has no "unsaved" member, so the 75 set here must outlive the restore.
    set ("unsaved", 75.0f);
    restore (chunk);
    EXPECT_EQ (get ("lforate"), 25.0f);
    EXPECT_EQ (get ("unsaved"), 75.0f);
    EXPECT_EQ (processor.extra->get(), 75.0f);
    EXPECT_EQ (processor.schn, 3);
    EXPECT_EQ (processor.restores, 2);
}

TEST_F (ProductHooks, KeepAParameterForTheHostAlone)
{
    restore (R"({ "processor_state": { "hostonly": 25 } })");
    EXPECT_EQ (get ("hostonly"), 25.0f);

    // Through this call the value stays at 25, whether the state names another one or none.
    for (const auto* state : { R"({ "hostonly": 75 })", "{}" })
    {
        processor.setProcessorState (parseJson (state), false, false);
        EXPECT_EQ (get ("hostonly"), 25.0f) << state;
    }
}

TEST_F (ProductHooks, CarryTheHostChangedMarks)
{
    auto& a = dynamic_cast<VerdantineParameterFloat&> (parameter ("a"));
    a.setListedAsHostChanged (true);

    restore (save());
    EXPECT_TRUE (a.wasChangedByHost());

    // The list names b alone, so the mark on a must go.
    restore (R"({ "processor_state": {}, "dawm": ["b"] })");
    EXPECT_FALSE (a.wasChangedByHost());
}

TEST_F (ProductHooks, RandomisingSparesTheSettingsAndResetsWhatIsExcluded)
{
    set ("steady", 25.0f);
    set ("a", 100.0f);
    ProcessorSpy spy (processor);

    processor.randomiseParameters();

    // It started at the top of 100, so a new random value shows as a lower one.
    EXPECT_LT (get ("a"), 100.0f);
    EXPECT_EQ (spy.heardOf (parameter ("a")), "begin set end");
    EXPECT_EQ (spy.heardOf (parameter ("uiscale")), "");
    EXPECT_EQ (get ("steady"), 50.0f);
    EXPECT_EQ (spy.displayUpdates.size(), 1u);
}
} // namespace
