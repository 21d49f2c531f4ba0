/*
 * Shows a VST2's editor in a bare X window by calling the plug-in's own dispatcher, past the
 * framework's host. The constructor finds the effect, then Resources asks for the editor's size,
 * makes a window that tall plus the strip, opens the editor in it and idles it from a timer.
 * Resources keeps a reference to the effect, so the HostedPlugin must outlive the embedding.
 */
#include "tests/plugin/PlainWindowEmbedding.h"

#if JUCE_LINUX

#include "tools/host/HostError.h"

namespace
{
constexpr int idleHz = 50;

/** The start of a VST2's entry structure: all that a host needs to show the editor. */
struct Effect
{
    // Not read here, but it keeps the dispatcher at the offset where the plug-in has it.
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

        // Stays null for every format but VST2, as only that visit is overridden; the constructor
        // turns null into a HostError.
        Effect* effect = nullptr;
    } finder;

    instance.getExtensions (finder);
    return finder.effect;
}
} // namespace

struct PlainWindowEmbedding::Resources final : private juce::Timer
{
    Resources (Effect& vst2, int stripHeight)
        : effect (vst2),
          window (makeWindow (vst2, stripHeight))
    {
        dispatch (openEditor, reinterpret_cast<void*> (window.getId()));
        editorOpen = true;
        startTimerHz (idleHz);
    }

    ~Resources() override
    {
        // Stopped first, so that no idle reaches a closed editor. The window is a member and goes
        // after this body, so the editor closes while its parent still exists.
        stopTimer();

        if (editorOpen)
            dispatch (closeEditor, nullptr);
    }

    static juce::Rectangle<int> getEditorSize (Effect& vst2)
    {
        EditorRectangle* rectangle = nullptr;
        vst2.dispatcher (&vst2, getEditorRectangle, 0, 0, &rectangle, 0.0f);

        if (rectangle == nullptr)
            throw HostError ("The plug-in gave no editor size");

        return { rectangle->right - rectangle->left, rectangle->bottom - rectangle->top };
    }

    // Static, as it runs in the initialiser list. An editor rectangle from 0, 0 to right 600 and
    // bottom 400, with a strip of 30, gives a window of 600 by 430.
    static BareWindow makeWindow (Effect& vst2, int stripHeight)
    {
        const auto size = getEditorSize (vst2);
        return BareWindow ({ 60, 60, size.getWidth(), size.getHeight() + stripHeight },
                           "Plain host");
    }

    void dispatch (Opcode opcode, void* pointer)
    {
        effect.dispatcher (&effect, opcode, 0, 0, pointer, 0.0f);
    }

    void timerCallback() override { dispatch (idleEditor, nullptr); }

    Effect& effect;
    BareWindow window;
    bool editorOpen = false;
};

PlainWindowEmbedding::PlainWindowEmbedding (HostedPlugin& vst2, int stripHeight)
{
    auto* effect = findEffect (vst2.getInstance());

    if (effect == nullptr)
        throw HostError ("Only a VST2 can be embedded in a plain window");

    resources = std::make_unique<Resources> (*effect, stripHeight);
}

// Defaulted here, where Resources is complete, because the unique_ptr must be able to delete it.
PlainWindowEmbedding::~PlainWindowEmbedding() = default;

const BareWindow& PlainWindowEmbedding::getWindow() const
{
    return resources->window;
}

void PlainWindowEmbedding::setShown (bool shown)
{
    resources->window.setShown (shown);
}

juce::Rectangle<int> PlainWindowEmbedding::getScreenBounds() const
{
    return resources->window.getInnerScreenBounds();
}

juce::Rectangle<int> PlainWindowEmbedding::getReportedEditorBounds() const
{
    return Resources::getEditorSize (resources->effect);
}

juce::Rectangle<int> PlainWindowEmbedding::getEditorWindowBounds() const
{
    return resources->window.getInnerScreenBounds().withZeroOrigin();
}

#endif
