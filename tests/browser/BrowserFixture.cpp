/*
 * Opens an editor on a small library that is written beforehand, and gives the browser tests their
 * common steps: swapping the library, loading a preset, changing the sound and looking for text.
 * Steps that set off work elsewhere wait for its outcome and then pump the pending messages, so
 * that a test can check the editor straight after the call.
 */
#include "tests/browser/BrowserFixture.h"

namespace
{
void writeLibrary (Environment& environment)
{
    const auto root = environment.getPresetRoot();

    writePresetFile (
        root.getChildFile ("Factory/Kick.vtn"),
        { "Ada", "Drums", { "Punchy", "Tight" }, "More click.", "https://example.invalid/ada" }, 1);
    writePresetFile (root.getChildFile ("Factory/Snare.vtn"), { "Ben", "Drums", { "Punchy" } }, 2);
    writePresetFile (root.getChildFile ("Live/Room.vtn"), { "Ada", "Ambience", { "Wide" } }, 3);
    writePresetFile (root.getChildFile ("User/Bass.vtn"), {}, 4);
    writePresetFile (root.getChildFile ("Loose.vtn"), {}, 5);
}
} // namespace

BrowserFixture::BrowserFixture() : BrowserFixture (writeLibrary) {}

// The function goes to the editor fixture on construction, ahead of open(), so that the editor
// finds the library in place.
BrowserFixture::BrowserFixture (const std::function<void (Environment&)>& prepare)
    : fixture ({ .prepare = prepare })
{
    fixture.open();
}

void BrowserFixture::replaceLibrary (const std::function<void (const juce::File&)>& write)
{
    // Deleting takes the root folder along with its content, so it is created anew before anything
    // is written.
    root.deleteRecursively();
    root.createDirectory();
    write (root);
    manager.rescan();
    // The scan runs on a thread of its own. Once that has ended, the messages it left still have
    // to be delivered, hence the pump after it.
    ASSERT_TRUE (pumpUntil ([this] { return ! manager.isStartupThreadRunning(); }));
    pumpPendingMessages();
}

bool BrowserFixture::showsText (const juce::String& text) const
{
    return findIfShown<juce::Label> (editor(), text) != nullptr;
}

bool BrowserFixture::showsButton (const juce::String& text) const
{
    return findIfShown<juce::Button> (editor(), text) != nullptr;
}

void BrowserFixture::changeSound (float mix)
{
    fixture.setParameter ("mix", mix);
    // The "Modified" button is the sign that the change has reached the editor.
    ASSERT_TRUE (pumpUntil ([this] { return showsButton ("Modified"); }));
    pumpPendingMessages();
}

void BrowserFixture::load (const juce::String& presetName)
{
    // The loop does not stop at a match, so of several presets with one name the last stays
    // loaded. If none has it, the check at the end fails.
    for (const auto& preset : manager.getAllPresets())
        if (preset->getName() == presetName)
            manager.loadPreset (preset, true, true);

    pumpPendingMessages();
    ASSERT_EQ (getCurrentName(), presetName);
}

juce::String BrowserFixture::getCurrentName() const
{
    const auto preset = manager.getCurrentPreset();
    return preset != nullptr ? preset->getName() : juce::String();
}

void BrowserFixture::enter (juce::TextEditor& field, const juce::String& text)
{
    // With everything selected, the inserted text replaces the old one instead of joining it.
    field.selectAll();
    field.insertTextAtCaret (text);
    pumpPendingMessages();
}
