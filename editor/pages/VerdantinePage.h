#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One of the pages that the editor shows below its navigation bar. Message thread only. */
class VerdantinePage : public juce::Component
{
public:
    /** The window that shows one page at a time. */
    class Host
    {
    public:
        virtual ~Host() = default;

        virtual void showMainPage() = 0;
        virtual void showPage (VerdantinePage&) = 0;
    };

    /** What a page puts into the navigation bar while it is shown. */
    class NavigationComponent : public juce::Component
    {
    public:
        static constexpr int fullWidth = -1;

        /** The width at scale 1, taken from the right end of the bar, or fullWidth. */
        [[nodiscard]] virtual int getPreferredWidth() const = 0;
    };

    [[nodiscard]] virtual bool showsPresetBar() const = 0;

    /** Owned by the page, and null if it has none. */
    [[nodiscard]] virtual NavigationComponent* getNavigationComponent() = 0;

    /** Goes back to the main page. Does nothing unless this page is shown. */
    virtual void exitPage();

    /** Gives way to another page. Does nothing unless this page is shown. */
    virtual void showPage (VerdantinePage&);

    /** Called once the page is on show and laid out. An override must call this one. */
    virtual void pageShown (Host&);

    /** Called once the page has left the window. An override must call this one. */
    virtual void pageHidden (Host&);

    void paint (juce::Graphics&) override;

private:
    Host* host = nullptr;
};
