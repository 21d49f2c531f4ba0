/*
 * Finds windows, measures them and asks them to close through Xlib. A call that is given no
 * display opens a connection for its own length, and the errors of that connection are dropped, so
 * a window that vanishes midway makes a request fail without ending the process. The search goes
 * down the window tree from the root, depth first, and stops at the first viewable window with the
 * title.
 */
#include "tests/plugin/XWindows.h"

#if JUCE_LINUX

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
/** One at a time. Another client's window may go at any moment, so the errors that this connection
    meets are its own business, and those of the others go where they went before. */
struct Connection
{
    Connection()
    {
        // The member's initialiser has already tried to open the display. Throwing here leaves the
        // error handler untouched, which matters as the destructor will not run.
        if (display == nullptr)
            throw std::runtime_error ("Cannot open the display");

        // The handler gets no context, so it tells the connections apart by this static, which
        // must be set first. A second Connection at the same time would save this very handler as
        // the previous one, and it would then call itself without end.
        own = display;
        previousHandler =
            XSetErrorHandler ([] (Display* erring, XErrorEvent* error)
                              { return erring == own ? 0 : previousHandler (erring, error); });
    }

    ~Connection()
    {
        // Errors arrive some time after their requests. Waiting for the server here brings them in
        // while they are still ignored, and also means that an event sent by askToClose() has
        // reached the server when the call returns.
        XSync (display, False);
        XSetErrorHandler (previousHandler);
        XCloseDisplay (display);
    }

    Display* display = XOpenDisplay (nullptr);
    static inline Display* own = nullptr;
    static inline XErrorHandler previousHandler = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Connection)
};

Window findShownUnder (Display* display, Window parent, const juce::String& title)
{
    Window root = 0, grandparent = 0, *children = nullptr;
    unsigned count = 0;

    if (XQueryTree (display, parent, &root, &grandparent, &children, &count) == 0)
        return 0;

    // Xlib's list is freed on every way out. Without children the pointer is null and nothing is
    // freed.
    const std::unique_ptr<Window, int (*) (void*)> freeChildren (children, XFree);

    for (unsigned index = 0; index < count; ++index)
    {
        XWindowAttributes attributes {};

        // Nothing below a window that is not viewable can be viewable, so its whole branch is left
        // out.
        if (XGetWindowAttributes (display, children[index], &attributes) == 0
            || attributes.map_state != IsViewable)
            continue;

        // The framework names its windows in UTF-8, which XFetchName does not read.
        if (XTextProperty name {}; XGetWMName (display, children[index], &name) != 0)
        {
            const auto matches =
                title
                == juce::String::fromUTF8 (reinterpret_cast<const char*> (name.value),
                                           static_cast<int> (name.nitems));
            XFree (name.value);

            if (matches)
                return children[index];
        }

        // A window manager may put a client's window inside a frame of its own, so the children of
        // the root are not enough.
        if (const auto found = findShownUnder (display, children[index], title); found != 0)
            return found;
    }

    return 0;
}
} // namespace

namespace xWindows
{
juce::Rectangle<int> getScreenBounds (_XDisplay* display, unsigned long window)
{
    Window root = 0, child = 0;
    int x = 0, y = 0, left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;

    XGetGeometry (display, window, &root, &left, &top, &width, &height, &border, &depth);
    // XGetGeometry gives a position relative to the parent, which may be such a frame. The
    // window's own corner, translated to the root, is its place on the screen.
    XTranslateCoordinates (display, window, root, 0, 0, &x, &y, &child);
    return { x, y, static_cast<int> (width), static_cast<int> (height) };
}

juce::Rectangle<int> getScreenBounds (unsigned long window)
{
    const Connection connection;
    return getScreenBounds (connection.display, window);
}

unsigned long findShown (const juce::String& title)
{
    const Connection connection;
    return findShownUnder (connection.display, DefaultRootWindow (connection.display), title);
}

void askToClose (unsigned long window)
{
    const Connection connection;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (connection.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long> (XInternAtom (connection.display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the event goes to the client that created the window, whatever events it
    // has selected.
    XSendEvent (connection.display, window, False, NoEventMask, &event);
}
} // namespace xWindows

#endif
