#pragma once

#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Screen.h"
#include "tests/plugin/BareWindow.h"
#include "tests/plugin/PlainWindowEmbedding.h"
#include "tools/host/PluginWindow.h"

#include <optional>

#if JUCE_LINUX

/** Works a hosted plug-in's editor from outside, with the X server's own mouse and keyboard, and
    sees only what is on the screen.

    Points are in pixels from the editor's top left corner. An action returns once its events have
    been sent and the host has caught up; what follows from it is to be awaited with pumpUntil or
    one of the waits here. Whatever never comes about throws.
*/
class EditorDriver
{
public:
    /** Decides whether plug-ins loaded from now on greet the user with the tutorial. */
    static void setTutorialSeen (bool seen);

    /** The framework's own window for any format, or another program's bare one for a VST2. */
    enum class Embedding
    {
        frameworkWindow,
        plainWindow
    };

    /** Where the X focus goes from the editor's window: to the host's window, clicked in its own
        strip below the editor; to a window of another program beside it, clicked; or to a new
        window of another program, which takes it as it shows. */
    enum class Elsewhere
    {
        hostWindow,
        anotherWindow,
        newWindow
    };

    /** Whether a picture of the editor shows its navigation bar. */
    [[nodiscard]] static bool showsNavigationBar (const juce::Image&);

    /** Opens the editor in a window, and waits until its pages are on the screen. */
    explicit EditorDriver (HostedPlugin&, Embedding = Embedding::frameworkWindow);
    ~EditorDriver();

    [[nodiscard]] juce::Rectangle<int> getBounds() const;

    /** Where the editor is on the screen. */
    [[nodiscard]] juce::Rectangle<int> getScreenBounds() const;

    /** The bare window that shows a VST2's editor; throws for the framework's window. */
    [[nodiscard]] const PlainWindowEmbedding& getPlainWindow() const;

    void moveTo (juce::Point<int>);

    /** To a point in the screen's own pixels, which xdotool takes only if neither is negative. */
    static void moveToScreen (juce::Point<int>);
    void click (juce::Point<int>);

    /** Sends the focus there, and waits until the server has given it to that window. */
    void sendFocusElsewhere (Elsewhere);

    /** Maps a new window of another program over an area of the editor, as a host's dialog or
        another plug-in's editor would be; or with an empty area, takes it away again. */
    void cover (juce::Rectangle<int> area);

    /** Hides the host's window and the editor in it, as many a host does when the user closes
        it, or shows it again; the editor stays open. The framework's own VST2 host closes the
        editor as its window hides. */
    void setHostWindowShown (bool shown);
    void doubleClick (juce::Point<int>);
    void drag (juce::Point<int> from, juce::Point<int> to);
    void scrollToEnd (juce::Point<int>);
    void type (const juce::String& text);

    /** A key as xdotool names it, such as "Return", "Down" or "ctrl+a". */
    void press (const juce::String& key);

    /** What the screen shows where the editor is. Given a name, also for keepScreenshot(). */
    juce::Image capture (const juce::String& name = {}) const;

    /** Waits until the editor's picture meets the condition; `what` names it in a failure. */
    void waitUntilSeen (const juce::String& what,
                        const std::function<bool (const juce::Image&)>& condition) const;

    /** The same for an area of the screen that may move, wherever the editor is. */
    static void waitUntilSeenOnScreen (const std::function<juce::Rectangle<int>()>& findArea,
                                       const juce::String& what,
                                       const std::function<bool (const juce::Image&)>& condition);

    void waitForColour (juce::Point<int>, juce::Colour) const;

    /** Does something, then waits until an area, which should otherwise be still, looks different.
     */
    void waitForChange (juce::Rectangle<int> area, const std::function<void()>& action) const;

    /** Does something, then waits until one of the areas looks different, and says which. */
    std::size_t waitForChangeInOneOf (const std::vector<juce::Rectangle<int>>& areas,
                                      const std::function<void()>& action) const;

private:
    [[nodiscard]] juce::StringArray getMoveCommand (juce::Point<int>) const;
    static void runXdotool (juce::StringArray arguments);

    [[nodiscard]] unsigned long getHostWindowId() const;
    void clickOnScreen (juce::Point<int>);

    std::optional<PluginWindow> window;
    std::optional<PlainWindowEmbedding> plainWindow;
    std::optional<BareWindow> anotherWindow, newWindow, coveringWindow;
};

/** How a host shows a plug-in's editor, for the tests that run in each way: the format, the window
    and whether the editor draws with OpenGL. */
struct Hosting
{
    const char* name;
    juce::File (*getFile)();
    EditorDriver::Embedding embedding;
    bool openGL;
};

#endif
