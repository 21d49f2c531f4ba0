/*
 * Turns a colour scheme into entries of two JUCE colour tables, that of the main look-and-feel and
 * that of the value look-and-feel it owns. `setColourScheme` stores the scheme, fills the main
 * table with the roles, the shared widget colours and some of its own, and then gives the value
 * table the shared ones and two tooltip colours. Nothing here repaints. Components that keep a
 * copy of a colour, such as a FaderStrip for its end labels, renew it in `lookAndFeelChanged`.
 */
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/VerdantineLabel.h"

#include <initializer_list>
#include <utility>

namespace
{
// Entries are applied in list order, so a repeated id ends up with its last colour. Ids that are
// not in the list keep whatever the table held before.
void setColours (juce::LookAndFeel& target,
                 std::initializer_list<std::pair<int, juce::Colour>> colours)
{
    for (const auto& [colourId, colour] : colours)
        target.setColour (colourId, colour);
}

// Gives each of the 30 ids in ColourIds, 0x20000000 to 0x2000001d, the scheme's colour for that
// role. `setColourScheme` calls this for the main look-and-feel only.
void publishRoles (juce::LookAndFeel& target, const ColourScheme& scheme)
{
    using enum VerdantineLookAndFeel::ColourIds;

    // A role added to ColourIds needs an entry here too. For an id without one, JUCE's
    // `findColour` asserts in a debug build and returns black.
    setColours (target, { { backgroundColourId, scheme.background },
                          { foregroundColourId, scheme.foreground },
                          { accentColourId, scheme.accent },
                          { secondaryAccentColourId, scheme.secondaryAccent },
                          { waveformColourId, scheme.waveform },
                          { textColourId, scheme.text },
                          { meterClipColourId, scheme.meterClip },
                          { meterTopColourId, scheme.meterTop },
                          { meterMiddleColourId, scheme.meterMiddle },
                          { meterBottomColourId, scheme.meterBottom },
                          { panelBackgroundColourId, scheme.panelBackground },
                          { meterStyle1ColourId, scheme.meterStyle1 },
                          { meterStyle2ColourId, scheme.meterStyle2 },
                          { meterStyle3ColourId, scheme.meterStyle3 },
                          { extraColour1Id, scheme.extra1 },
                          { extraColour2Id, scheme.extra2 },
                          { extraColour3Id, scheme.extra3 },
                          { extraColour4Id, scheme.extra4 },
                          { extraColour5Id, scheme.extra5 },
                          { foregroundAltColourId, scheme.foregroundAlt },
                          { subtleFillColourId, scheme.subtleFill },
                          { waveformFillColourId, scheme.waveformFill },
                          { highlightColourId, scheme.highlight },
                          { navBarBackgroundColourId, scheme.navBarBackground },
                          { backgroundShade1ColourId, scheme.backgroundShade1 },
                          { backgroundShade2ColourId, scheme.backgroundShade2 },
                          { backgroundShade3ColourId, scheme.backgroundShade3 },
                          { statusGoodColourId, scheme.statusGood },
                          { statusWarningColourId, scheme.statusWarning },
                          { statusErrorColourId, scheme.statusError } });
}

/** The widgets that the main and the value look-and-feel colour alike. */
void publishSharedWidgetColours (juce::LookAndFeel& target, const ColourScheme& scheme)
{
    // Selected or edited text swaps the colours: the foreground becomes the fill and the
    // background becomes the text, as in a label being edited, a text selection and the
    // highlighted popup item. Change such a pair together, or the text may vanish into its fill. A
    // label at rest has a fully transparent background, so whatever lies behind it shows through.
    setColours (target, { { juce::ToggleButton::tickColourId, scheme.accent },

                          { juce::Label::backgroundColourId, juce::Colours::transparentWhite },
                          { juce::Label::textColourId, scheme.text },
                          { juce::Label::backgroundWhenEditingColourId, scheme.foreground },
                          { juce::Label::outlineWhenEditingColourId, scheme.text },
                          { juce::Label::textWhenEditingColourId, scheme.background },

                          { VerdantineLabel::highlightedTextColourId, scheme.background },
                          { VerdantineLabel::highlightedBackgroundColourId, scheme.accent },
                          { VerdantineLabel::highlightedAccentColourId, scheme.secondaryAccent },

                          { juce::TextEditor::backgroundColourId, scheme.textEditorBackground },
                          { juce::TextEditor::textColourId, scheme.foreground },
                          { juce::TextEditor::outlineColourId, scheme.foreground },
                          { juce::TextEditor::focusedOutlineColourId, scheme.accent },
                          { juce::TextEditor::highlightedTextColourId, scheme.background },
                          { juce::TextEditor::highlightColourId, scheme.foreground },
                          { juce::CaretComponent::caretColourId, scheme.accent },

                          { juce::PopupMenu::textColourId, scheme.text },
                          { juce::PopupMenu::backgroundColourId, scheme.panelBackground },
                          { juce::PopupMenu::headerTextColourId, scheme.text },
                          { juce::PopupMenu::highlightedBackgroundColourId, scheme.foreground },
                          { juce::PopupMenu::highlightedTextColourId, scheme.background },

                          { juce::ComboBox::arrowColourId, scheme.foreground },
                          { juce::ComboBox::backgroundColourId, scheme.background },
                          { juce::ComboBox::outlineColourId, scheme.accent },
                          { juce::ComboBox::textColourId, scheme.text },
                          { juce::ComboBox::buttonColourId, scheme.foreground } });
}
} // namespace

// Writes the same ids for every index, so a second call overwrites each colour that the first one
// set and no entry of the old scheme stays behind.
void VerdantineLookAndFeel::setColourScheme (int index)
{
    // Stored first, because the calls below read the member.
    scheme = ColourScheme::withIndex (index);
    // A quarter of the way from background to foreground: a channel of 40 in the one and 200 in
    // the other gives about 80. This sets the tooltip apart from the editor's background.
    const auto tooltipBackground = scheme.background.interpolatedWith (scheme.foreground, 0.25f);

    publishRoles (*this, scheme);
    publishSharedWidgetColours (*this, scheme);
    // These go to the main table only. The linear slider paints with three of them: the track
    // colour for the value line, the background colour for the thumb's face and the thumb colour
    // for its name and brackets. The two rotary colours that `drawRotarySlider` looks up are not
    // set here.
    setColours (*this, { { juce::ToggleButton::textColourId, scheme.text },
                         { juce::ToggleButton::tickDisabledColourId, scheme.background },
                         { juce::Slider::textBoxBackgroundColourId, scheme.background },
                         { juce::Slider::backgroundColourId, scheme.background },
                         { juce::Slider::trackColourId, scheme.accent },
                         { juce::Slider::thumbColourId, scheme.accent },
                         { juce::Slider::textBoxTextColourId, scheme.text },
                         { juce::TooltipWindow::backgroundColourId, tooltipBackground },
                         { juce::TooltipWindow::textColourId, scheme.foreground },
                         { juce::TooltipWindow::outlineColourId, scheme.foreground } });

    // The value look-and-feel has a table of its own and inherits nothing from this one, so the
    // shared colours are written a second time. Without this call its widgets would stay in the
    // previous scheme.
    publishSharedWidgetColours (valueLookAndFeel, scheme);
    // Tooltips here use the plain background and the text colour, not the mix and the foreground
    // used above. The outline id is not written, so it keeps its earlier colour.
    setColours (valueLookAndFeel, { { juce::TooltipWindow::backgroundColourId, scheme.background },
                                    { juce::TooltipWindow::textColourId, scheme.text } });
}
