/*
 * Walks an open editor through its menu, its library page and its save page, takes a picture of
 * each, and compares a few colours with those of the current scheme. A test first replaces the
 * library on disk, then sets what should be visible, such as hearts, filters, scale or scheme, and
 * last hands a name prefix to visitEveryView. That method presses buttons in a fixed order and
 * leaves both pages through EXIT, so that one visit can follow another on the same editor.
 */
#include "tests/browser/BrowserFixture.h"

#include "browser/bar/VerdantinePresetList.h"
#include "browser/library/VerdantinePresetComponent.h"
#include "browser/save/DetailsSection.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
// In C++20 a u8 literal is made of char8_t, which does not convert to char by itself. The bytes
// are UTF-8 already, so the cast changes only their type.
juce::String utf8 (const char8_t* text)
{
    return juce::String::fromUTF8 (reinterpret_cast<const char*> (text));
}

void writeArtwork (const juce::File& file)
{
    constexpr auto size = 256;
    const juce::Image image (juce::Image::RGB, size, size, true);
    juce::Graphics g (image);
    // The gradient is linear and runs from the top left corner to the bottom right one, so a
    // picture that is cropped or turned is easy to tell from a whole one.
    g.setGradientFill (
        { juce::Colour (0xfff2a65a), 0, 0, juce::Colour (0xff5b2a6e), size, size, false });
    g.fillAll();
    g.setColour (juce::Colours::white.withAlpha (0.8f));

    // Three rings, one inside the other: an inset of 40 leaves 256 - 80 = 176 pixels across, 70
    // leaves 116 and 100 leaves 56.
    for (const auto inset : { 40, 70, 100 })
        g.drawEllipse (image.getBounds().reduced (inset).toFloat(), 8.0f);

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (image, stream);
}

// Mixes the lengths and gaps that a layout has to bear: presets with and without a description,
// one with ten tags and an overlong name, names in Cyrillic and with accents, and "Sketch", which
// lies in no bank and has no details at all.
void writeVariedLibrary (const juce::File& root)
{
    const auto* url = "https://example.invalid/presets";
    const std::pair<juce::String, PresetDetails> presets[] {
        { "Factory/Acoustic Pick", { "Verdantine Audio", "Guitar", { "Clean", "Subtle" } } },
        { "Factory/Big Room Snare",
          { "Verdantine Audio",
            "Drums",
            { "Punchy", "Ambient" },
            "Lifts the crack and lets the room bloom behind it.",
            url } },
        { "Factory/Bus Glue", { "Verdantine Audio", "Mix Bus", { "Subtle", "Warm" } } },
        { "Factory/Dry Toms", { "Verdantine Audio", "Drums", { "Tight" } } },
        { "Factory/Kick Click", { "Verdantine Audio", "Drums", { "Punchy", "Modern" } } },
        { "Factory/Soft Piano Hammers", { "Verdantine Audio", "Keys", { "Subtle" } } },
        { utf8 (u8"Tape Era/Café Crème"),
          { utf8 (u8"Zoë Åkesson"), "Keys", { "Vintage", "Warm" } } },
        { utf8 (u8"Tape Era/Большой барабан"),
          { utf8 (u8"Zoë Åkesson"), "Drums", { "Vintage", "Extreme" } } },
        { "Live Rooms/Cathedral Claps", { "Imre Dallow", "Percussion", { "Ambient", "Wide" } } },
        { "Live Rooms/Overheads For A Kit That Was Recorded Much Too Far Away In A Very Large Hall",
          { "Imre Dallow",
            "Drums",
            { "Ambient", "Wide", "Extreme", "Vintage", "Tight", "Clean", "Modern", "Punchy",
              "Subtle", "Warm" },
            "Pulls distant overheads forward by cutting the air and lifting the smack. Back off "
            "the mix if the cymbals start to pump.",
            url } },
        { "User/Finger Bass", { "Nuala Tesk", "Bass", { "Tight", "Warm" } } },
        { "User/Lead Vocal Consonants", { "Nuala Tesk", "Vocals", { "Clean" } } },
        { "Sketch", {} }
    };

    // Counted up before each use, so the files get the numbers 1 to 13 in the order of the table.
    auto seed = 0;

    for (const auto& [path, details] : presets)
        writePresetFile (root.getChildFile (path + ".vtn"), details, ++seed);

    // Comes after the presets, because a file stream makes no missing folders: "Tape Era" has to
    // exist by then.
    writeArtwork (root.getChildFile ("Tape Era/artwork.png"));
}

/** Names, authors, categories and tags in scripts that Lato lacks, mixed with Latin. */
void writeLibraryInManyScripts (const juce::File& root)
{
    const std::pair<juce::String, PresetDetails> presets[] {
        { utf8 (u8"東京/Snap 夜明け ليل"),
          { utf8 (u8"ليلى Haddad"),
            utf8 (u8"ドラム"),
            { utf8 (u8"温暖"), "Punchy" },
            utf8 (u8"朝のスネア、لمسة دافئة 🎸") } },
        { utf8 (u8"東京/한국어 베이스"),
          { utf8 (u8"김민준"), utf8 (u8"베이스"), { utf8 (u8"깨끗한") } } },
        { utf8 (u8"東京/中文人声"), { utf8 (u8"王芳"), utf8 (u8"人声"), { utf8 (u8"明亮 ✓") } } },
        { utf8 (u8"Emoji/Fire 🔥 Drums 🥁"),
          { "Nuala Tesk", "Drums", { utf8 (u8"❤️ Warm") } } },
        { "Emoji/Plain Latin Neighbour", { "Nuala Tesk", "Drums", { "Clean" } } },
    };

    auto seed = 0;

    for (const auto& [path, details] : presets)
        writePresetFile (root.getChildFile (path + ".vtn"), details, ++seed);
}

/** Paints every view, which with PELLUCIDOR_SCREENSHOTS set also leaves its picture to look at. */
class Appearance : public BrowserFixture
{
protected:
    // Expects the editor to be outside the library and save pages, and leaves it there again. The
    // prefix tells the pictures of one visit from those of another, as in "empty-menu" and
    // "empty-save".
    void visitEveryView (const juce::String& name)
    {
        paintMenu (name + "-menu");

        press ("Library");
        paint (name + "-filters");
        press ("BANKS");
        paint (name + "-banks");
        // A second press on the open tab closes it, which brings the preview into the side panel.
        press ("BANKS");
        paint (name + "-preview");
        press ("EXIT");

        press ("Save");
        paint (name + "-save");
        auto& details =
            *findAll<juce::Viewport> (findShown<PresetSavePage::DetailsSection> (page())).front();
        // Proportions run from 0 to 1, so this shows the bottom of the details whatever their
        // height is at the current scale.
        details.setViewPositionProportionately (0.0, 1.0);
        paint (name + "-save-scrolled");
        // Back to the top before the page is left.
        details.setViewPosition (0, 0);
        press ("EXIT");
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion ends this
    // picture only, and the visit goes on with the next one.
    void paint (const juce::String& name)
    {
        // Puts the picture's name into the message of a failed check below, since the same checks
        // run for each view.
        SCOPED_TRACE (name);

        // A button that has been clicked flashes for a moment.
        ASSERT_TRUE (pumpUntil (
            [this] {
                return std::ranges::none_of (findAll<juce::Button> (editor()),
                                             &juce::Button::isDown);
            }));
        fixture.tick();
        const auto image = fixture.takeSnapshot (name);

        // One pixel from the left edge and an eighth of the way down, a spot that should show the
        // navigation bar's background. The height is taken as a fraction so that the spot stays in
        // place at half or double scale.
        EXPECT_EQ (image.getPixelAt (1, image.getHeight() / 8),
                   editor().findColour (VerdantineLookAndFeel::navBarBackgroundColourId));

        // Both colours are looked up in the editor, so a row that kept the colours of the previous
        // scheme fails here. Without rows, as in an empty library, nothing is compared.
        for (auto* row : findAll<VerdantinePresetComponent> (page()))
            EXPECT_EQ (findShown<juce::Label> (*row).findColour (juce::Label::textColourId),
                       editor().findColour (row->isSelected()
                                                ? VerdantineLookAndFeel::accentColourId
                                                : VerdantineLookAndFeel::textColourId));
    }

    /** The editor with the menu and its first submenu on top. */
    void paintMenu (const juce::String& name)
    {
        // The editor is painted before the menu opens. Menus are windows of their own, so they are
        // drawn over this image afterwards.
        auto image = fixture.takeSnapshot();
        pressAndRelease (findShown<VerdantinePresetList> (editor()), {}, {});
        auto* menu = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (menu, nullptr);

        // Down highlights the first entry, and right opens the submenu that belongs to it.
        for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey })
            menu->keyPressed (juce::KeyPress (key));

        // Index 0 is the topmost modal component. Counting down to it draws the menu first and its
        // submenu over it, as on the screen.
        for (auto i = juce::Component::getNumCurrentlyModalComponents(); --i >= 0;)
        {
            auto& window = *juce::Component::getCurrentlyModalComponent (i);
            // Both positions are on the screen, so their difference is the window's place within
            // the editor's image.
            const auto place = window.getScreenPosition() - editor().getScreenPosition();
            juce::Graphics (image).drawImageAt (
                window.createComponentSnapshot (window.getLocalBounds()), place.x, place.y);
        }

        keepScreenshot (image, name);
        juce::PopupMenu::dismissAllActiveMenus();
        // Lets the dismissed menus go before the next button is pressed.
        pumpPendingMessages();
    }
};
} // namespace

TEST_F (Appearance, EveryViewOfAnEmptyLibraryPaints)
{
    // The function writes nothing, which leaves an empty preset root that does exist.
    replaceLibrary ([] (const juce::File&) {});
    visitEveryView ("empty");
}

TEST_F (Appearance, EveryViewFollowsTheSchemeAndTheScale)
{
    replaceLibrary (writeVariedLibrary);
    // Hearts two presets. "Big Room Snare" is loaded last, so it stays the current one in the
    // pictures that follow.
    load ("Kick Click");
    press ("Favorite");
    load ("Big Room Snare");
    press ("Favorite");
    manager.applyFilter();

    // Three scales times three schemes make nine visits, with prefixes such as
    // "varied-scheme0-scale1.0". The same editor goes through them all, so colours or sizes left
    // over from the visit before would show.
    for (const auto scale : { 1.0f, 0.5f, 2.0f })
    {
        for (const auto scheme : { 0, 1, 2 })
        {
            fixture.setScale (scale);
            fixture.setColourScheme (scheme);
            visitEveryView ("varied-scheme" + juce::String (scheme) + "-scale"
                            + juce::String (scale, 1));
        }
    }
}

TEST_F (Appearance, EveryViewPaintsNamesInOtherScripts)
{
    replaceLibrary (writeLibraryInManyScripts);
    // The bank is left out because load() compares names alone.
    load (utf8 (u8"Snap 夜明け ليل"));
    visitEveryView ("scripts");
}

TEST_F (Appearance, LongTextsAndEveryIndicatorFit)
{
    // The bank, the phrase, the category, the author and the tag all fit the preset with the
    // overlong name, so its row stays in the results while all five filters are on.
    replaceLibrary (writeVariedLibrary);
    load ("Overheads For A Kit That Was Recorded Much Too Far Away In A Very Large Hall");
    const auto banks = manager.getBanks();
    // The result of find is used unchecked, so the library has to contain a folder "Live Rooms".
    // The iterator points into the local `banks`, which has to outlive it.
    manager.selectBank (*std::ranges::find (banks, "Live Rooms", &PresetBank::name));
    manager.setSearchPhrase ("far away");
    manager.setCategoryFilter ("Drums");
    manager.setAuthorFilter ("Imre Dallow");
    manager.setTagsFilter ({ "Wide" });
    visitEveryView ("filtered");
}
