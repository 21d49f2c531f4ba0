#include "tests/helpers/MessageLoop.h"
#include "tests/plugin/XWindows.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#if JUCE_LINUX
namespace
{
/** A window of the framework's that notes a request to close it, as a host's window does. */
class WindowToClose final : public juce::DocumentWindow
{
public:
    static constexpr const char* title = "Asked to close";

    WindowToClose() : DocumentWindow (title, juce::Colours::black, closeButton)
    {
        setUsingNativeTitleBar (true);
        setContentNonOwned (&content, false);
        setSize (240, 120);
        setTopLeftPosition (40, 40);
        setVisible (true);
    }

    void closeButtonPressed() override { askedToClose = true; }

    bool askedToClose = false;

    struct Content final : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colours::grey);
            ++paints;
        }
        int paints = 0;
    } content;
};
} // namespace

// While Xlib waits for the answer to a request, it reads whatever the server sent before it into a
// queue of its own, and the connection then no longer shows it as waiting. The pointer's position
// is asked for at any moment: by tooltips, by a drag, by the editor's own timers.
TEST (XEvents, OneThatCameDuringARequestIsHandledWithoutWaitingForTheNext)
{
    WindowToClose window;
    const auto handle = reinterpret_cast<unsigned long> (window.getWindowHandle());

    // Once it is drawn, nothing more comes from the server to wake the event loop.
    ASSERT_TRUE (pumpUntil (
        [&] {
            return xWindows::findShown (WindowToClose::title) == handle
                   && window.content.paints > 0;
        }));
    pumpUntilIdle();

    // The message has reached the server, and so comes before any answer that follows.
    xWindows::askToClose (handle);
    juce::ignoreUnused (juce::Desktop::getMousePosition());

    EXPECT_TRUE (pumpUntil ([&] { return window.askedToClose; }));
}
#endif
