#pragma once

#include "browser/widgets/DelayedLambdaCaller.h"
#include "browser/widgets/IconButtons.h"
#include "editor/widgets/VerdantineExitButton.h"

#include <array>
#include <memory>

/** The search field, between an indicator for the selected bank and those for the other filters.

    It only shows the values that it is given and reports what the user does. Message thread only.
*/
class PresetSearchBar final : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void bankIndicatorClicked (PresetSearchBar&) {}

        /** Typing has paused, or the text has been cleared. */
        virtual void searchTextChanged (PresetSearchBar&) {}

        virtual void filterIndicatorClicked (PresetSearchBar&) {}
        virtual void filtersCleared (PresetSearchBar&) {}
    };

    explicit PresetSearchBar (UiScale);
    ~PresetSearchBar() override;

    void addListener (Listener*);

    [[nodiscard]] juce::String getSearchText() const { return textField.getText(); }

    /** Reports nothing, and gives way to typing that has yet to be reported. */
    void setSearchText (const juce::String&);

    void setBankText (const juce::String& bank);
    void setFilterValues (const juce::String& category,
                          const juce::String& author,
                          const juce::StringArray& tags);

    /** While a panel is open, whatever does not belong to it is dimmed. */
    void setBanksPanelOpen (bool isOpen);
    void setFiltersPanelOpen (bool isOpen);

    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class Filter;

    void notify (void (Listener::*callback) (PresetSearchBar&));
    void textChanged();
    void followText();
    void rebuildIndicators();
    void updateDimming();
    void updateFont();
    [[nodiscard]] bool isAnyPanelOpen() const noexcept
    {
        return banksPanelOpen || filtersPanelOpen;
    }

    UiScale uiScale;
    std::unique_ptr<Filter> bankIndicator, tagsIndicator, authorIndicator, categoryIndicator;

    /** From right to left. */
    std::array<Filter*, 3> filterIndicators;

    PassiveIcon searchIcon;
    juce::TextEditor textField;
    VerdantineExitButton clearTextButton, clearFiltersButton;
    bool banksPanelOpen = false;
    bool filtersPanelOpen = false;

    /** The text as of the last change that the field announced, which it does a moment late. */
    juce::String knownText;

    juce::ListenerList<Listener> listeners;
    DelayedLambdaCaller pendingReport;
};
