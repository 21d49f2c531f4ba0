/*
 * Keeps three lists of names, from the library, entered by the user and selected, and builds the
 * chips anew from them after each change. Clicks on chips and finished entries change the lists
 * and then go through selectionChanged, which also tells the owner. The setters rebuild the chips
 * without calling onChange. The entry row and the chips take turns in the same place.
 */
#include "browser/save/TagPicker.h"

#include "presets/format/Preset.h"

TagPicker::TagPicker (const juce::String& name, Choice kind, UiScale scale)
    : juce::Component (name),
      choice (kind),
      uiScale (scale),
      bag (scale, TagBag::Layout::wrapping, true, true),
      entryField (scale, "New entry"),
      addButton ("ADD", scale),
      cancelButton ("CANCEL", scale)
{
    bag.addListener (this);
    entryField.centreVertically();
    entryField.onTextChange = [this] { addButton.setEnabled (! entryField.isEmpty()); };
    entryField.onReturnKey = addButton.onClick = [this] { addEntry(); };
    entryField.onEscapeKey = cancelButton.onClick = [this] { showEntry (false); };

    addAndMakeVisible (bag);
    addChildComponent (entryField);
    addChildComponent (addButton);
    addChildComponent (cancelButton);
}

void TagPicker::setLibraryNames (const std::vector<FilterFacet>& facets)
{
    libraryNames.clearQuick();

    for (const auto& facet : facets)
        libraryNames.add (facet.name);

    rebuildBag();
}

void TagPicker::setSelection (const juce::StringArray& names)
{
    // Taken as given, even for Choice::one. A name that is in neither of the other lists stays
    // selected without a chip.
    selection = names;
    rebuildBag();
}

int TagPicker::fitInto (int x, int y, int width)
{
    const auto gap = uiScale.pixels (8);
    const auto addWidth = uiScale.pixels (40);
    const auto cancelWidth = uiScale.pixels (60);
    // The field is centred, so the room for both buttons and two gaps is set aside on each side.
    // At scale 1 and width 500 that leaves 500 - 200 - 32 = 268: the field spans 116 to 384 and
    // CANCEL ends at exactly 500.
    const auto fieldWidth =
        juce::jlimit (0, uiScale.pixels (300), width - 2 * (addWidth + cancelWidth) - 4 * gap);
    entryField.setBounds (width / 2 - fieldWidth / 2, 0, fieldWidth, uiScale.pixels (28));

    const auto buttons = entryField.getBounds().withSizeKeepingCentre (0, uiScale.pixels (20));
    addButton.setBounds (buttons.withX (entryField.getRight() + gap).withWidth (addWidth));
    cancelButton.setBounds (buttons.withX (addButton.getRight() + gap).withWidth (cancelWidth));

    bag.fitRowsInto (0, 0, width);
    // At least as high as the entry row, which would be cut off if the chips needed less. The
    // returned bottom counts the chips alone.
    setBounds (x, y, width, std::max (bag.getHeight(), entryField.getHeight()));
    return y + bag.getHeight();
}

void TagPicker::tagClicked (TagBag&, const juce::String& name)
{
    // Only with Choice::many does a second click deselect. With Choice::one the clicked name stays
    // selected.
    if (choice == Choice::many && selection.contains (name, true))
        selection.removeString (name, true);
    else
        select (name);

    selectionChanged();
}

void TagPicker::tagRemoveClicked (TagBag&, const juce::String& name)
{
    enteredNames.removeString (name, true);
    selection.removeString (name, true);
    selectionChanged();
}

void TagPicker::addTagClicked (TagBag&)
{
    showEntry (true);

    // JUCE expects a component to be on screen when it grabs the focus.
    if (isShowing())
        entryField.grabKeyboardFocus();
}

void TagPicker::select (const juce::String& name)
{
    if (choice == Choice::one)
        selection.clearQuick();

    selection.addIfNotAlreadyThere (name, true);
}

void TagPicker::addEntry()
{
    if (entryField.isEmpty())
        return;

    // The text must be read before showEntry clears it. If the library has the name already, the
    // rebuild drops it from the entered ones and selects the library's chip.
    const auto name = Preset::toTitleCase (entryField.getText());
    enteredNames.addIfNotAlreadyThere (name, true);
    select (name);
    showEntry (false);
    selectionChanged();
}

void TagPicker::showEntry (bool shouldShow)
{
    entryField.clear();
    addButton.setEnabled (false);

    bag.setVisible (! shouldShow);
    addButton.setVisible (shouldShow);
    cancelButton.setVisible (shouldShow);
    entryField.setVisible (shouldShow);
}

void TagPicker::rebuildBag()
{
    using Tag = TagBag::TagInfo;

    const auto add = [this] (const juce::String& name, std::uint32_t kind)
    {
        bag.addTag (
            { name, Tag::enabled | kind | (selection.contains (name, true) ? Tag::selected : 0u) },
            false);
    };

    bag.clearTags();

    for (const auto& name : libraryNames)
    {
        add (name, 0u);
        // Must happen before the second loop, or a name in both lists would get two chips. An
        // entered "Dusty" gives way to the library's "dusty", which cannot be removed but is still
        // selected.
        enteredNames.removeString (name, true);
    }

    for (const auto& name : enteredNames)
        add (name, Tag::removable);

    bag.finishAdding();
}

void TagPicker::selectionChanged()
{
    rebuildBag();
    juce::NullCheckedInvocation::invoke (onChange);
}
