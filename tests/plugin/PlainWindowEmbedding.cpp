#include "tests/plugin/PlainWindowEmbedding.h"

#if JUCE_LINUX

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

        EditorRectangle* rectangle = nullptr;
        dispatch (getEditorRectangle, &rectangle);

        if (rectangle == nullptr)
            throw HostError ("The plug-in gave no editor size");

        const auto width = static_cast<unsigned> (rectangle->right - rectangle->left);
        const auto height = static_cast<unsigned> (rectangle->bottom - rectangle->top);
        const auto screen = DefaultScreen (display);
        window = XCreateSimpleWindow (display, RootWindow (display, screen), 60, 60, width, height,
                                      0, 0, BlackPixel (display, screen));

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
    auto* display = resources->display;
    Window root = 0, child = 0;
    int x = 0, y = 0, left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;

    XGetGeometry (display, resources->window, &root, &left, &top, &width, &height, &border, &depth);
    XTranslateCoordinates (display, resources->window, root, 0, 0, &x, &y, &child);
    return { x, y, static_cast<int> (width), static_cast<int> (height) };
}

#endif
