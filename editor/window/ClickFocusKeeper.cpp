#include "editor/window/ClickFocusKeeper.h"

#include "editor/window/StrandedInput.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD

#include <X11/Xproto.h>

#include <array>
#include <atomic>

namespace
{
/** An editor's window as the event filter sees it. Written and read on any thread. */
struct WatchedWindow
{
    std::atomic<::Window> window { 0 };
    std::atomic<bool> pointerInside { false };
    std::atomic<bool> focusToTakeBack { false };

    /** A loss of focus to a window that is not an ancestor, for the message thread to judge. */
    std::atomic<bool> lossHeld { false };
    XEvent heldLoss {};
};

constexpr std::size_t maximumWindows = 32;

/** Holds a slot whose editor has no window yet; no X window has this number. */
constexpr auto noWindowYet = ~::Window {};

std::array<WatchedWindow, maximumWindows> watchedWindows;

WatchedWindow* findWatched (::Window window)
{
    if (window == 0)
        return nullptr;

    for (auto& watched : watchedWindows)
        if (watched.window.load() == window)
            return &watched;

    return nullptr;
}

void settleAllKeepers();

/** Whether the framework is to see the event; notes the pointer's comings and goings. */
bool shouldPassOn (const XEvent& event)
{
    if (event.type == EnterNotify || event.type == LeaveNotify)
    {
        const auto& crossing = event.xcrossing;

        // A grab's crossings say nothing of the pointer, and one into a child of the window, such
        // as the OpenGL view, leaves the pointer inside.
        if (auto* watched = findWatched (crossing.window);
            watched != nullptr && crossing.mode == NotifyNormal)
            watched->pointerInside = event.type == EnterNotify || crossing.detail == NotifyInferior;

        return true;
    }

    const auto& focus = event.xfocus;
    auto* watched = findWatched (focus.window);

    if (event.type != FocusOut || watched == nullptr || focus.mode != NotifyNormal)
        return true;

    // The keys went to the window only because the pointer was in it while an ancestor had the
    // focus, which is never the framework's focus unless this filter kept it.
    if (focus.detail == NotifyPointer)
        return false;

    if (! watched->pointerInside.load())
        return true;

    // The window manager has given the focus to the host's frame for a click in the editor.
    if (focus.detail == NotifyAncestor)
        watched->focusToTakeBack = true;
    else if (focus.detail != NotifyNonlinear)
        return true;
    else if (! watched->lossHeld.load())
    {
        // Perhaps the host handing the focus on within its window, perhaps a window of its own.
        watched->heldLoss = event;
        watched->lossHeld.store (true, std::memory_order_release);
    }

    // Soon, so that the keys typed next are not lost; never from inside Xlib.
    juce::MessageManager::callAsync (settleAllKeepers);
    return false;
}

using WireToEvent = Bool (*) (Display*, XEvent*, xEvent*);
using SetWireToEvent = WireToEvent (*) (Display*, int, WireToEvent);
using PutBackEvent = int (*) (Display*, XEvent*);

constexpr std::array filteredTypes { EnterNotify, LeaveNotify, FocusOut };
std::array<std::atomic<WireToEvent>, LASTEvent> previousConverters {};

std::atomic<WireToEvent>& previousConverter (int type)
{
    return previousConverters[static_cast<std::size_t> (type)];
}

template <int type>
Bool convertAndFilter (Display* display, XEvent* event, xEvent* wire)
{
    return previousConverter (type).load() (display, event, wire) == True && shouldPassOn (*event)
               ? True
               : False;
}

template <std::size_t... index>
constexpr std::array<WireToEvent, sizeof...(index)> makeFilters (std::index_sequence<index...>)
{
    return { &convertAndFilter<filteredTypes[index]>... };
}

constexpr auto filters = makeFilters (std::make_index_sequence<filteredTypes.size()>());

/** The filter sits between Xlib and the framework while any editor is open. Message thread. */
class EventFilter
{
public:
    static void acquire()
    {
        auto& filter = get();

        if (filter.users++ == 0)
            filter.install();
    }

    static void release()
    {
        auto& filter = get();

        if (--filter.users == 0)
            filter.uninstall();
    }

    /** Hands an event that the filter held back to the framework after all, behind those that
        came before it: keys typed just before the focus left would otherwise find no field. */
    static void putBack (XEvent event)
    {
        // Not from within the caller, which one of the events may well delete.
        juce::MessageManager::callAsync (
            [event]() mutable
            {
                auto& filter = get();

                if (filter.putBackEvent == nullptr)
                    return;

                // The X library puts an event back at the front of its queue.
                deliverQueuedInputNow();
                filter.putBackEvent (filter.display, &event);
                deliverQueuedInputNow();
            });
    }

    /** Only while the filter is in place are the pointer's comings and goings known. */
    static bool isInstalled() { return get().installed; }

private:
    static EventFilter& get()
    {
        static EventFilter filter;
        return filter;
    }

    void install()
    {
        display = juce::XWindowSystem::getInstance()->getDisplay();

        if (display == nullptr || ! x11.open ("libX11.so.6"))
            return;

        setWireToEvent = reinterpret_cast<SetWireToEvent> (x11.getFunction ("XESetWireToEvent"));
        putBackEvent = reinterpret_cast<PutBackEvent> (x11.getFunction ("XPutBackEvent"));

        if (setWireToEvent == nullptr || putBackEvent == nullptr)
            return;

        const ScopedDisplayLock lock (display);

        for (std::size_t index = 0; index < filteredTypes.size(); ++index)
            previousConverter (filteredTypes[index]) =
                setWireToEvent (display, filteredTypes[index], filters[index]);

        installed = true;
    }

    void uninstall()
    {
        if (! std::exchange (installed, false))
            return;

        const ScopedDisplayLock lock (display);

        for (const auto type : filteredTypes)
            setWireToEvent (display, type, previousConverter (type));
    }

    struct ScopedDisplayLock
    {
        explicit ScopedDisplayLock (Display* displayToLock) : locked (displayToLock)
        {
            juce::X11Symbols::getInstance()->xLockDisplay (locked);
        }

        ~ScopedDisplayLock() { juce::X11Symbols::getInstance()->xUnlockDisplay (locked); }

        Display* locked;
    };

    int users = 0;
    bool installed = false;
    Display* display = nullptr;
    juce::DynamicLibrary x11;
    SetWireToEvent setWireToEvent = nullptr;
    PutBackEvent putBackEvent = nullptr;
};

::Window getWindow (const juce::Component& editor)
{
    auto* peer = editor.getPeer();
    return peer != nullptr ? static_cast<::Window> (
               reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle()))
                           : noWindowYet;
}

/** Asks the server, since the framework may not know where an embedded window is. */
bool isPointerIn (::Window window)
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    auto* x11 = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0, left = 0, top = 0;
    unsigned int buttons = 0, width = 0, height = 0, border = 0, depth = 0;

    return display != nullptr
           && x11->xQueryPointer (display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons)
                  == True
           && x11->xGetGeometry (display, window, &root, &left, &top, &width, &height, &border,
                                 &depth)
                  != 0
           && x >= 0 && y >= 0 && x < static_cast<int> (width) && y < static_cast<int> (height);
}
::Window findTopLevel (Display* display, ::Window window)
{
    auto* x11 = juce::X11Symbols::getInstance();

    for (;;)
    {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;

        if (x11->xQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return 0;

        if (children != nullptr)
            x11->xFree (children);

        if (parent == root)
            return window;

        window = parent;
    }
}

/** Whether the X focus is still somewhere in the host's window that holds the editor's. */
bool isFocusBeside (::Window window)
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    auto* x11 = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    ::Window focus = 0;
    int revertTo = 0;
    x11->xGetInputFocus (display, &focus, &revertTo);

    return display != nullptr && focus != None && focus != PointerRoot
           && findTopLevel (display, focus) == findTopLevel (display, window);
}

/** The keepers by the slot of their window. Message thread. */
std::array<ClickFocusKeeper*, maximumWindows> keepers {};

void settleAllKeepers()
{
    for (auto* keeper : keepers)
        if (keeper != nullptr)
            keeper->update();
}
} // namespace

ClickFocusKeeper::ClickFocusKeeper (juce::Component& editorToKeep) : editor (editorToKeep)
{
    for (std::size_t index = 0; index < watchedWindows.size(); ++index)
    {
        ::Window none = 0;

        if (watchedWindows[index].window.compare_exchange_strong (none, noWindowYet))
        {
            slot = static_cast<int> (index);
            keepers[index] = this;
            break;
        }
    }

    EventFilter::acquire();
}

ClickFocusKeeper::~ClickFocusKeeper()
{
    EventFilter::release();

    if (slot >= 0)
    {
        keepers[static_cast<std::size_t> (slot)] = nullptr;
        watchedWindows[static_cast<std::size_t> (slot)].window = 0;
    }
}

void ClickFocusKeeper::update()
{
    if (slot < 0)
        return;

    auto& watched = watchedWindows[static_cast<std::size_t> (slot)];
    const auto window = getWindow (editor);

    if (watched.window.exchange (window) != window)
    {
        // The pointer may have come in before the window was watched.
        watched.pointerInside = window != noWindowYet && isPointerIn (window);
        watched.focusToTakeBack = false;
        watched.lossHeld = false;
    }

    if (watched.lossHeld.load (std::memory_order_acquire))
    {
        // The filter writes a loss only into an empty slot.
        const auto loss = watched.heldLoss;
        watched.lossHeld.store (false, std::memory_order_release);

        if (isFocusBeside (window))
            watched.focusToTakeBack = true;
        else
            EventFilter::putBack (loss);
    }

    if (watched.focusToTakeBack.exchange (false) && editor.hasKeyboardFocus (true))
        if (auto* peer = editor.getPeer())
            peer->grabFocus();
}

bool isPointerInEditorWindow (const juce::Component& component)
{
    const auto window = getWindow (component);
    const auto* watched = window != noWindowYet ? findWatched (window) : nullptr;

    return watched == nullptr || ! EventFilter::isInstalled() || watched->pointerInside.load();
}

#else

ClickFocusKeeper::ClickFocusKeeper (juce::Component& editorToKeep) : editor (editorToKeep) {}
ClickFocusKeeper::~ClickFocusKeeper() = default;
void ClickFocusKeeper::update() {}

bool isPointerInEditorWindow (const juce::Component&)
{
    return true;
}

#endif
