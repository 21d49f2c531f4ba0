/*
 * Keeps a combo box and a choice parameter in step, with shownIndex as the last index that passed
 * between them. A pick runs comboBoxChanged, which writes the parameter inside a gesture. A tick
 * runs takeParameterValue, which moves the selection without a notification, so that a change from
 * the host is not sent back.
 */
#include "editor/widgets/VerdantineComboBox.h"

#include "editor/style/Drawing.h"
#include "editor/widgets/ParameterTexts.h"
#include "processor/parameters/VerdantineParameterChoice.h"

namespace
{
// JUCE reserves the id 0 for no selection, so ids run one ahead of the parameter's indices.
constexpr int firstItemId = 1;
} // namespace

VerdantineComboBox::VerdantineComboBox (VerdantineParameterChoice& boundParameter,
                                        ManagedTimerSource& timerSource)
    : juce::ComboBox (getControlName (boundParameter)),
      ManagedTimer (&timerSource),
      parameter (boundParameter)
{
    addItemList (parameter.getChoices(), firstItemId);
    setWantsKeyboardFocus (false);
    takeParameterValue();
    addListener (this);
    setBufferedToImage (true);
}

VerdantineComboBox::~VerdantineComboBox()
{
    removeListener (this);
}

void VerdantineComboBox::setFontHeight (float height)
{
    fontHeight = height;
    resized();
}

void VerdantineComboBox::paint (juce::Graphics& g)
{
    drawing::fillFace (g, getWidth(), getHeight(),
                       findColour (backgroundColourId).withMultipliedAlpha (drawing::faceAlpha));
    juce::ComboBox::paint (g);
}

void VerdantineComboBox::paintOverChildren (juce::Graphics& g)
{
    highlight.paint (g, *this);
}

void VerdantineComboBox::managedTimerCallback()
{
    takeParameterValue();
    highlight.follow (parameter, *this);
}

void VerdantineComboBox::comboBoxChanged (juce::ComboBox*)
{
    // Stored before the parameter is set, so that the next tick finds nothing new. Picking the
    // item with id 3 stores and sends index 2.
    shownIndex = getSelectedId() - firstItemId;

    parameter.beginChangeGesture();
    parameter.setIndexNotifyingHost (shownIndex);
    parameter.endChangeGesture();
}

void VerdantineComboBox::takeParameterValue()
{
    // Not compared with the selection: a pick is reported asynchronously, and a tick in between
    // must not take it back.
    const auto index = parameter.getIndex();

    if (std::exchange (shownIndex, index) != index)
        setSelectedId (index + firstItemId, juce::dontSendNotification);
}
