/*
 * Shows the search text and the active filters in one row, and turns clicks and typing into
 * listener calls. Values from outside come in through the setters, which update the indicators and
 * lay the row out again, since an indicator without text takes no room. Typing goes the other way:
 * followText() notes it at once, and pendingReport tells the listeners after a pause. The two
 * panel flags only affect dimming, which updateDimming() applies to the children and paint() to
 * the boxes around them. paint() takes its boxes from the positions that resized() gave the
 * children.
 */
#include "browser/library/PresetSearchBar.h"

#include "browser/widgets/Notify.h"
#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/VerdantineLabel.h"

namespace
{
constexpr int typingPauseMilliseconds = 250;
constexpr int maximumIndicatorLength = 10;
constexpr float boxFillAlpha = 0.05f;
constexpr float fontProportion = 0.7f;
} // namespace

/** One active criterion. It is hidden while it has no text. */
class PresetSearchBar::Filter final : public juce::Component
{
public:
    // Adds itself to the owner, hidden until setText() gives it something to show. The owner is
    // still being built at this point, so only its uiScale, which is declared before the
    // indicators, may be read.
    Filter (PresetSearchBar& owner,
            juce::Path shape,
            void (Listener::*clickCallback) (PresetSearchBar&))
        : bar (owner),
          callback (clickCallback),
          icon (std::move (shape), 2, owner.uiScale),
          label ({}, {}, owner.uiScale)
    {
        // The icon and the label get no clicks of their own, so a click anywhere on the indicator
        // reaches mouseUp() here.
        setInterceptsMouseClicks (true, false);
        label.setJustificationType (juce::Justification::centredLeft);
        // Stops the label from squeezing its text, as getWidthFor() makes room for the full width.
        label.setMinimumHorizontalScale (1.0f);
        addAndMakeVisible (icon);
        addAndMakeVisible (label);
        owner.addChildComponent (*this);
    }

    void setText (const juce::String& text)
    {
        // Long values are cut to ten characters, so "Percussion Loops" shows as "Percussion".
        setName (text.substring (0, maximumIndicatorLength));
        label.setText (getName(), juce::dontSendNotification);
        setVisible (text.isNotEmpty());
    }

    // Gives the indicator the height first, so that the label has been laid out for it when its
    // text is measured. The caller still has to set the final bounds.
    [[nodiscard]] int getWidthFor (int height)
    {
        setSize (getWidth(), height);
        return label.getTextWidth() + bar.uiScale.pixels (iconWidth + iconGap);
    }

    void resized() override
    {
        auto area = getLocalBounds();
        icon.setBounds (area.removeFromLeft (bar.uiScale.pixels (iconWidth)));
        label.setBounds (area.withTrimmedLeft (bar.uiScale.pixels (iconGap)));
    }

    void mouseUp (const juce::MouseEvent& event) override
    {
        // Letting go after a drag does not count as a click.
        if (! event.mouseWasDraggedSinceMouseDown())
            bar.notify (callback);
    }

private:
    static constexpr float iconWidth = 16.0f;
    static constexpr float iconGap = 2.0f;

    PresetSearchBar& bar;
    void (Listener::*callback) (PresetSearchBar&);
    PassiveIcon icon;
    VerdantineLabel label;
};

PresetSearchBar::PresetSearchBar (UiScale scale)
    : uiScale (scale),
      bankIndicator (
          std::make_unique<Filter> (*this, icons::bank(), &Listener::bankIndicatorClicked)),
      tagsIndicator (
          std::make_unique<Filter> (*this, icons::tag(), &Listener::filterIndicatorClicked)),
      authorIndicator (
          std::make_unique<Filter> (*this, icons::author(), &Listener::filterIndicatorClicked)),
      categoryIndicator (
          std::make_unique<Filter> (*this, icons::category(), &Listener::filterIndicatorClicked)),
      filterIndicators { tagsIndicator.get(), authorIndicator.get(), categoryIndicator.get() },
      searchIcon (icons::magnifier(), 7, scale, drawing::dimmedAlpha),
      clearTextButton (0, scale),
      clearFiltersButton (0, scale),
      pendingReport (typingPauseMilliseconds, [this] { notify (&Listener::searchTextChanged); })
{
    textField.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    textField.setJustification (juce::Justification::centredLeft);
    // Runs for changes that the field announces; setSearchText() changes the text without an
    // announcement.
    textField.onTextChange = [this] { textChanged(); };

    clearTextButton.setButtonText ("Clear search");
    clearTextButton.onClick = [this]
    {
        // Clearing is reported right away instead of after the typing pause. The field announces
        // its own change later, so the button is hidden here without waiting for that.
        textField.setText ({}, true);
        clearTextButton.setVisible (false);
        notify (&Listener::searchTextChanged);
    };

    clearFiltersButton.setButtonText ("Clear filters");
    clearFiltersButton.onClick = [this] { notify (&Listener::filtersCleared); };

    addAndMakeVisible (textField);
    addAndMakeVisible (searchIcon);
    addChildComponent (clearTextButton);
    addChildComponent (clearFiltersButton);
}

PresetSearchBar::~PresetSearchBar() = default;

void PresetSearchBar::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void PresetSearchBar::setSearchText (const juce::String& text)
{
    // Typing is newer than the given text in two cases: a report is still waiting, or the field
    // holds text that it has not announced yet, so that it differs from knownText. Replacing it
    // would lose what the user just typed.
    if (pendingReport.isPending() || textField.getText() != knownText)
        return;

    textField.setText (text, false);
    // The field was told not to announce this change, so knownText, the clear button and the
    // dimming are brought up to date by hand.
    followText();
}

void PresetSearchBar::setBankText (const juce::String& bank)
{
    bankIndicator->setText (bank);
    rebuildIndicators();
}

void PresetSearchBar::setFilterValues (const juce::String& category,
                                       const juce::String& author,
                                       const juce::StringArray& tags)
{
    categoryIndicator->setText (category);
    authorIndicator->setText (author);
    // One tag is shown by name and several by their number: three tags read "3". With no tags,
    // tags[0] is JUCE's empty string for an index out of range, which hides the indicator.
    tagsIndicator->setText (tags.size() > 1 ? juce::String (tags.size()) : tags[0]);
    // Has to be set before the layout below, because resized() and paint() take this button's
    // visibility as the sign that there are filters to place.
    clearFiltersButton.setVisible (category.isNotEmpty() || author.isNotEmpty()
                                   || ! tags.isEmpty());
    rebuildIndicators();
}

void PresetSearchBar::setBanksPanelOpen (bool isOpen)
{
    if (std::exchange (banksPanelOpen, isOpen) != isOpen)
        updateDimming();
}

void PresetSearchBar::setFiltersPanelOpen (bool isOpen)
{
    if (std::exchange (filtersPanelOpen, isOpen) != isOpen)
        updateDimming();
}

void PresetSearchBar::lookAndFeelChanged()
{
    // White would vanish on a light scheme.
    const auto isDark =
        findColour (VerdantineLookAndFeel::backgroundColourId).getPerceivedBrightness() < 0.5f;
    const auto hint =
        isDark ? juce::Colours::white : findColour (VerdantineLookAndFeel::textColourId);

    textField.setTextToShowWhenEmpty ("search presets", hint.withAlpha (drawing::dimmedAlpha));
    updateFont();
    // A TextEditor keeps the colour of text it already holds, so a new scheme has to be applied to
    // that text explicitly.
    textField.applyColourToAllText (textField.findColour (juce::TextEditor::textColourId), false);
}

void PresetSearchBar::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId));

    const auto accent = findColour (VerdantineLookAndFeel::accentColourId);
    const auto linkWidth = 2 * uiScale.pixels (5);
    const auto linkOffset = uiScale.pixels (8);

    const auto drawBox = [&] (juce::Rectangle<int> box, bool isDimmed)
    {
        g.setColour (accent.withAlpha (boxFillAlpha));
        g.fillRect (box);
        g.setColour (accent.withAlpha (drawing::alphaFor (! isDimmed)));
        g.drawRect (box);
    };

    const auto drawLink = [&] (juce::Rectangle<int> gap)
    {
        g.setColour (accent.withAlpha (drawing::alphaFor (! isAnyPanelOpen())));
        g.fillRect (gap.withY (getHeight() / 2).withHeight (1));
    };

    auto area = getLocalBounds();

    if (bankIndicator->isVisible())
    {
        // Box, link and box share the wide gap of resized(). At a scale of 1, a bank indicator
        // that ends at 76 puts the icon at 92: the bank box runs to 79, the link from 79 to 89,
        // and the search box starts at 89. That leaves 3 pixels on either side of the link.
        drawBox (area.removeFromLeft (std::max (0, searchIcon.getX() - linkOffset - linkWidth / 2)),
                 filtersPanelOpen);
        drawLink (area.removeFromLeft (linkWidth));
    }

    if (clearFiltersButton.isVisible())
    {
        const auto left = clearTextButton.getRight() + linkOffset + linkWidth / 2;
        drawBox (area.removeFromRight (std::max (0, getWidth() - left)), banksPanelOpen);
        drawLink (area.removeFromRight (linkWidth));
    }

    // Whatever the other boxes and links have left over belongs to the search field.
    drawBox (area, isAnyPanelOpen());
}

// Works from both ends towards the middle, and the text field gets the rest. Hidden indicators are
// skipped and leave no gap.
void PresetSearchBar::resized()
{
    const auto gap = uiScale.pixels (6);
    const auto wideGap = uiScale.pixels (16);
    const auto crossWidth = uiScale.pixels (12);
    auto area = getLocalBounds().reduced (gap, 0);

    if (bankIndicator->isVisible())
    {
        bankIndicator->setBounds (area.removeFromLeft (bankIndicator->getWidthFor (getHeight())));
        area.removeFromLeft (wideGap);
    }

    if (clearFiltersButton.isVisible())
    {
        clearFiltersButton.setBounds (area.removeFromRight (crossWidth));

        for (auto* indicator : filterIndicators)
        {
            if (indicator->isVisible())
            {
                area.removeFromRight (gap);
                indicator->setBounds (area.removeFromRight (indicator->getWidthFor (getHeight())));
            }
        }

        area.removeFromRight (wideGap);
    }

    clearTextButton.setBounds (area.removeFromRight (crossWidth));
    area.removeFromRight (gap);
    searchIcon.setBounds (area.removeFromLeft (getHeight()));
    textField.setBounds (area);
    // Must come before updateFont(), which works out the font from the top indent.
    textField.setIndents (0, uiScale.pixels (3));
    updateFont();
}

void PresetSearchBar::notify (void (Listener::*callback) (PresetSearchBar&))
{
    notifyAll (listeners, callback, *this);
}

void PresetSearchBar::textChanged()
{
    followText();
    // Each change starts the wait again, so a quick run of keys leads to one report, 250 ms after
    // the last of them.
    pendingReport.restart();
}

void PresetSearchBar::followText()
{
    knownText = textField.getText();
    clearTextButton.setVisible (knownText.isNotEmpty());
    updateDimming();
}

void PresetSearchBar::rebuildIndicators()
{
    updateDimming();
    // Called directly because the bar keeps its size when an indicator changes, so JUCE would not
    // ask for a new layout.
    resized();
}

void PresetSearchBar::updateDimming()
{
    bankIndicator->setAlpha (drawing::alphaFor (! filtersPanelOpen));

    for (auto* indicator : filterIndicators)
        indicator->setAlpha (drawing::alphaFor (! banksPanelOpen));

    clearFiltersButton.setAlpha (drawing::alphaFor (! banksPanelOpen));
    // Text that has been entered stays bright even with a panel open; only an empty field is
    // dimmed.
    textField.setAlpha (drawing::alphaFor (! isAnyPanelOpen() || ! textField.isEmpty()));
    clearTextButton.setAlpha (drawing::alphaFor (! isAnyPanelOpen()));
    // The boxes and links depend on the same flags but are drawn by paint().
    repaint();
}

void PresetSearchBar::updateFont()
{
    // The indent counts at the top and the bottom: a height of 36 with an indent of 3 leaves 30,
    // which gives a font size of 21. The lower limit of 1 covers a bar that has no height yet.
    const auto lineHeight = std::max (1, getHeight() - 2 * textField.getTopIndent());

    if (const auto font = fonts::regular (static_cast<float> (lineHeight) * fontProportion);
        font != textField.getFont())
        textField.applyFontToAllText (font);
}
