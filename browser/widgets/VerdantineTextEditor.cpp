#include "browser/widgets/VerdantineTextEditor.h"

#include "editor/style/VerdantineLookAndFeel.h"
#include "processor/parameters/VerdantineParameterFloat.h"

namespace
{
constexpr float baseFontHeight = 15.0f;
} // namespace

VerdantineTextEditor::VerdantineTextEditor (UiScale scale, const juce::String& name)
    : juce::TextEditor (name),
      uiScale (scale)
{
    if (auto* parameter = uiScale.getParameter())
        parameter->addListener (this);

    followScale();
}

VerdantineTextEditor::~VerdantineTextEditor()
{
    if (auto* parameter = uiScale.getParameter())
        parameter->removeListener (this);
}

void VerdantineTextEditor::centreVertically()
{
    setJustification (juce::Justification::centredLeft);
    setIndents (getLeftIndent(), 0);
}

void VerdantineTextEditor::showText (const juce::String& text)
{
    setText (text, false);
    setCaretPosition (0);
    scrollToMakeSureCursorIsVisible();
}

void VerdantineTextEditor::lookAndFeelChanged()
{
    juce::TextEditor::lookAndFeelChanged();

    // The base also calls this on every change of parent, outside the window too.
    if (getLookAndFeel().isColourSpecified (VerdantineLookAndFeel::textColourId))
        applyColourToAllText (findColour (VerdantineLookAndFeel::textColourId));
}

void VerdantineTextEditor::resized()
{
    followScale();
    juce::TextEditor::resized();
}

void VerdantineTextEditor::parameterValueChanged (int, float)
{
    // Automation arrives on the audio thread, which must not post messages. The window follows
    // such a change by itself, and resized() catches up then.
    if (juce::MessageManager::existsAndIsCurrentThread())
        triggerAsyncUpdate();
}

void VerdantineTextEditor::followScale()
{
    if (const auto font = getFont().withHeight (uiScale.scaled (baseFontHeight)); font != getFont())
        applyFontToAllText (font);
}
