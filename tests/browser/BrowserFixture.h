#pragma once

#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

/** An open editor on a library of five presets:

        Factory/Kick    Drums     Ada   Punchy, Tight   with a description and an address
        Factory/Snare   Drums     Ben   Punchy
        Live/Room       Ambience  Ada   Wide
        User/Bass
        Loose
*/
class BrowserFixture : public testing::Test
{
protected:
    BrowserFixture();

    /** An editor on whatever the function writes, instead of the library above. */
    explicit BrowserFixture (const std::function<void (Environment&)>& prepare);

    /** Replaces the library with what the function writes into an empty preset root. */
    void replaceLibrary (const std::function<void (const juce::File& root)>& write);

    [[nodiscard]] juce::Component& editor() const { return fixture.getEditor(); }
    [[nodiscard]] VerdantinePage& page() const { return *fixture.getEditor().getCurrentPage(); }

    void press (const juce::String& buttonText) const { clickButton (editor(), buttonText); }
    [[nodiscard]] bool showsText (const juce::String&) const;
    [[nodiscard]] bool showsButton (const juce::String&) const;

    /** Waits until the manager has noticed. */
    void changeSound (float mix = 37.0f);

    void load (const juce::String& presetName);
    [[nodiscard]] juce::String getCurrentName() const;

    /** Replaces the field's text as typing would. */
    static void enter (juce::TextEditor&, const juce::String&);

    EditorFixture fixture;
    VerdantinePresetManager& manager = fixture.getProcessor().getPresetManager();
    juce::File root = manager.getPresetRoot();
};
