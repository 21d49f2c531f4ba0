#pragma once

#include "browser/widgets/TagBag.h"
#include "browser/widgets/VerdantineTextEditor.h"
#include "editor/widgets/FilledButton.h"
#include "presets/library/PresetFilter.h"

/** Chips to choose from: the library's names, and those that the user has entered after a click on
    the "+" chip, which can be removed again. Names are compared without regard to case.
*/
class TagPicker final : public juce::Component, private TagBag::Listener
{
public:
    enum class Choice
    {
        one,
        many
    };

    TagPicker (const juce::String& name, Choice, UiScale);

    /** Called after the user has changed the selection. */
    std::function<void()> onChange;

    /** An entered name that the library has too becomes one of the library's. */
    void setLibraryNames (const std::vector<FilterFacet>&);

    void setSelection (const juce::StringArray&);
    [[nodiscard]] const juce::StringArray& getSelection() const noexcept { return selection; }

    /** Takes this place and width, and the height that it needs. Returns the bottom of the chips.
     */
    int fitInto (int x, int y, int width);

private:
    void tagClicked (TagBag&, const juce::String&) override;
    void tagRemoveClicked (TagBag&, const juce::String&) override;
    void addTagClicked (TagBag&) override;

    void select (const juce::String&);
    void addEntry();
    void showEntry (bool shouldShow);
    void rebuildBag();
    void selectionChanged();

    Choice choice;
    UiScale uiScale;
    TagBag bag;
    VerdantineTextEditor entryField;
    FilledButton addButton, cancelButton;
    juce::StringArray libraryNames, enteredNames, selection;
};
