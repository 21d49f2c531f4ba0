/*
 * Opens an X connection of its own, keeps one plain window on it and answers questions about
 * windows by asking the server. `Resources` owns the connection and the window, and the public
 * methods work through it. Construction ends once the window is mapped, so its place can be
 * queried right away. The queries follow the server's window tree, so they also reach windows that
 * belong to other clients.
 */
#include "tests/plugin/BareWindow.h"

#if JUCE_LINUX

#include "tools/host/HostError.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>

struct BareWindow::Resources
{
    Resources (juce::Rectangle<int> bounds, const char* title, Focus focus)
    {
        // The initialiser of `display` has already run by now. A throw here skips the destructor,
        // which is fine as nothing is open yet.
        if (display == nullptr)
            throw HostError ("Cannot open the display");

        const auto screen = DefaultScreen (display);
        window = XCreateSimpleWindow (display, RootWindow (display, screen), bounds.getX(),
                                      bounds.getY(), static_cast<unsigned> (bounds.getWidth()),
                                      static_cast<unsigned> (bounds.getHeight()), 0, 0,
                                      BlackPixel (display, screen));

        // Where the window manager would otherwise put it, the test could not know.
        XSizeHints hints {};
        hints.flags = USPosition;
        hints.x = bounds.getX();
        hints.y = bounds.getY();
        XSetWMNormalHints (display, window, &hints);
        XStoreName (display, window, title);

        if (focus == Focus::whenClicked)
        {
            // A time of 0 for the user's last action asks not to be given the focus when shown.
            const long never = 0;
            // Xlib takes 32-bit property data as an array of `long`, even where a `long` has 64
            // bits, hence the type of `never`. It is set before mapping, when a window manager
            // decides about the focus.
            XChangeProperty (display, window, XInternAtom (display, "_NET_WM_USER_TIME", False),
                             XA_CARDINAL, 32, PropModeReplace,
                             reinterpret_cast<const unsigned char*> (&never), 1);
        }

        // The server reports only what this client asked to hear: being mapped, or moved.
        XSelectInput (display, window, StructureNotifyMask);
        // Events must be selected first: a MapNotify sent earlier would not be reported, and the
        // wait would not end.
        setShown (true);
    }

    // Call this to change the state: the server sends no event for a window that is already as
    // asked, and the loop would go on waiting.
    void setShown (bool shown)
    {
        if (shown)
            XMapWindow (display, window);
        else
            XUnmapWindow (display, window);

        const auto awaited = shown ? MapNotify : UnmapNotify;

        // XWindowEvent sends the buffered request, then blocks; other structure events, such as a
        // move, are taken from the queue and dropped.
        for (XEvent event;;)
            if (XWindowEvent (display, window, StructureNotifyMask, &event), event.type == awaited)
                break;
    }

    ~Resources()
    {
        if (window != 0)
            XDestroyWindow (display, window);

        if (display != nullptr)
            XCloseDisplay (display);
    }

    Display* display = XOpenDisplay (nullptr);
    Window window = 0;
};

BareWindow::BareWindow (juce::Rectangle<int> screenBounds, const char* title, Focus focus)
    : resources (std::make_unique<Resources> (screenBounds, title, focus))
{
}

// Defined here, where `Resources` is complete, since `unique_ptr` has to delete it.
BareWindow::~BareWindow() = default;

void BareWindow::setShown (bool shown)
{
    resources->setShown (shown);
}

unsigned long BareWindow::getId() const
{
    return resources->window;
}

juce::Rectangle<int> BareWindow::getInnerScreenBounds() const
{
    auto* display = resources->display;
    auto shown = resources->window;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;

    if (XQueryTree (display, shown, &root, &parent, &children, &count) != 0 && children != nullptr)
    {
        shown = children[0];
        XFree (children);
    }

    Window child = 0;
    int x = 0, y = 0, left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // The geometry's position is relative to the parent, so only the size is used; translating the
    // window's own origin to the root gives its place on the screen.
    XGetGeometry (display, shown, &root, &left, &top, &width, &height, &border, &depth);
    XTranslateCoordinates (display, shown, root, 0, 0, &x, &y, &child);
    return { x, y, static_cast<int> (width), static_cast<int> (height) };
}

bool BareWindow::isFocusIn (unsigned long topLevel, juce::Point<int> butNotUnder) const
{
    auto* display = resources->display;
    const auto root = DefaultRootWindow (display);

    // Gives 0 when the query fails, which ends the climb from the focused window below.
    const auto getParent = [display] (Window window)
    {
        Window rootFound = 0, parent = 0, *children = nullptr;
        unsigned count = 0;

        if (XQueryTree (display, window, &rootFound, &parent, &children, &count) == 0)
            return Window {};

        if (children != nullptr)
            XFree (children);

        return parent;
    };

    std::set<Window> underThePoint;
    Window child = 0;
    int x = 0, y = 0;

    // Goes down from the root, one child containing the point at a time, until a window has none
    // there: perhaps a frame, the top-level window, then the editor's windows.
    for (auto window = root;
         XTranslateCoordinates (display, root, window, butNotUnder.x, butNotUnder.y, &x, &y, &child)
         && child != 0;
         window = child)
        underThePoint.insert (child);

    underThePoint.erase (topLevel);

    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus (display, &focus, &revertTo);

    // None and PointerRoot are special values and not windows, so the tree cannot be queried for
    // them.
    if (focus == None || focus == PointerRoot || underThePoint.count (focus) != 0)
        return false;

    for (; focus != 0 && focus != root; focus = getParent (focus))
        if (focus == topLevel)
            return true;

    return false;
}

#endif
