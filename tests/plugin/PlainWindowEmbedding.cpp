#include "tests/plugin/PlainWindowEmbedding.h"

#if JUCE_LINUX

#include "tests/plugin/XWindows.h"
#include "tools/host/HostError.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
constexpr int idleHz = 50;

/** The start of a VST2's entry structure: all that a host needs to show the editor. */
struct Effect
{
    std::int32_t magic;
    std::intptr_t (*dispatcher) (Effect*,
                                 std::int32_t opcode,
                                 std::int32_t index,
                                 std::intptr_t value,
                                 void* pointer,
                                 float option);
};

enum Opcode : std::int32_t
{
    getEditorRectangle = 13,
    openEditor = 14,
    closeEditor = 15,
    idleEditor = 19
};

struct EditorRectangle
{
    std::int16_t top, left, bottom, right;
};

Effect* findEffect (juce::AudioPluginInstance& instance)
{
    struct Finder final : juce::ExtensionsVisitor
    {
        void visitVSTClient (const VSTClient& client) override
        {
            effect = reinterpret_cast<Effect*> (client.getAEffectPtr());
        }

        Effect* effect = nullptr;
    } finder;

    instance.getExtensions (finder);
    return finder.effect;
}
} // namespace

struct PlainWindowEmbedding::Resources final : private juce::Timer
{
    explicit Resources (Effect& vst2) : effect (vst2)
    {
        if (display == nullptr)
            throw HostError ("Cannot open the display");

        const auto size = getEditorSize();
        const auto screen = DefaultScreen (display);
        window = XCreateSimpleWindow (
            display, RootWindow (display, screen), 60, 60, static_cast<unsigned> (size.getWidth()),
            static_cast<unsigned> (size.getHeight()), 0, 0, BlackPixel (display, screen));

        // Where the window manager would otherwise put it, the test could not know.
        XSizeHints hints {};
        hints.flags = USPosition;
        hints.x = hints.y = 60;
        XSetWMNormalHints (display, window, &hints);
        XStoreName (display, window, "Plain host");

        // The server reports only what this client asked to hear: being mapped, or moved.
        XSelectInput (display, window, StructureNotifyMask);
        XMapWindow (display, window);

        for (XEvent event;;)
            if (XWindowEvent (display, window, StructureNotifyMask, &event),
                event.type == MapNotify)
                break;

        dispatch (openEditor, reinterpret_cast<void*> (window));
        editorOpen = true;
        startTimerHz (idleHz);
    }

    ~Resources() override
    {
        stopTimer();

        if (editorOpen)
            dispatch (closeEditor, nullptr);

        if (window != 0)
            XDestroyWindow (display, window);

        if (display != nullptr)
            XCloseDisplay (display);
    }

    void dispatch (Opcode opcode, void* pointer)
    {
        effect.dispatcher (&effect, opcode, 0, 0, pointer, 0.0f);
    }

    void timerCallback() override { dispatch (idleEditor, nullptr); }

    juce::Rectangle<int> getEditorSize()
    {
        EditorRectangle* rectangle = nullptr;
        dispatch (getEditorRectangle, &rectangle);

        if (rectangle == nullptr)
            throw HostError ("The plug-in gave no editor size");

        return { rectangle->right - rectangle->left, rectangle->bottom - rectangle->top };
    }

    Effect& effect;
    Display* display = XOpenDisplay (nullptr);
    Window window = 0;
    bool editorOpen = false;
};

PlainWindowEmbedding::PlainWindowEmbedding (HostedPlugin& vst2)
{
    auto* effect = findEffect (vst2.getInstance());

    if (effect == nullptr)
        throw HostError ("Only a VST2 can be embedded in a plain window");

    resources = std::make_unique<Resources> (*effect);
}

PlainWindowEmbedding::~PlainWindowEmbedding() = default;

juce::Rectangle<int> PlainWindowEmbedding::getScreenBounds() const
{
    return xWindows::getScreenBounds (resources->display, resources->window);
}

juce::Rectangle<int> PlainWindowEmbedding::getReportedEditorBounds() const
{
    return resources->getEditorSize();
}

juce::Rectangle<int> PlainWindowEmbedding::getEditorWindowBounds() const
{
    auto* display = resources->display;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;

    if (XQueryTree (display, resources->window, &root, &parent, &children, &count) == 0)
        return {};

    const std::unique_ptr<Window, int (*) (void*)> freeChildren (children, XFree);

    if (count != 1)
        return {};

    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry (display, children[0], &root, &x, &y, &width, &height, &border, &depth);
    return { x, y, static_cast<int> (width), static_cast<int> (height) };
}

#endif
