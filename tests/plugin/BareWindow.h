#pragma once

#include <juce_graphics/juce_graphics.h>

#if JUCE_LINUX

/** A top-level X window of a client of its own, mapped where it was asked to be: it speaks no focus
    or embedding protocol and reads no events, as bare as another program's window can be. Message
    thread; throws HostError. */
class BareWindow
{
public:
    /** Whether a window manager is to give it the focus as soon as it shows, as to a new window,
        or only once it is clicked. */
    enum class Focus
    {
        whenShown,
        whenClicked
    };

    BareWindow (juce::Rectangle<int> screenBounds, const char* title, Focus = Focus::whenShown);
    ~BareWindow();

    /** Unmaps the window, or maps it again, and waits until the server has done so. */
    void setShown (bool shown);

    /** The X window's number. */
    [[nodiscard]] unsigned long getId() const;

    /** Its first child's place on the screen, as the server says; its own without a child. */
    [[nodiscard]] juce::Rectangle<int> getInnerScreenBounds() const;

    /** Whether the server has given the X focus to the top-level window `topLevel` or a window
        inside it, and yet to none of those under a point on the screen other than `topLevel`
        itself: somewhere in the host's window, say, but not in the editor's. */
    [[nodiscard]] bool isFocusIn (unsigned long topLevel, juce::Point<int> butNotUnder) const;

private:
    struct Resources;
    std::unique_ptr<Resources> resources;

    JUCE_DECLARE_NON_COPYABLE (BareWindow)
};

#endif
