/*
 * Drives a plug-in's editor by running xdotool and judges what follows from captures of the
 * screen. Input ends in runXdotool, which pumps messages until the process has ended; the waits on
 * pictures end in waitUntilSeenOnScreen, which captures again until a condition holds, or throws.
 * The constructor fills either window or plainWindow, never both, and the functions that need the
 * host's window pick whichever holds a value. Points relative to the editor are made into screen
 * points at the moment of use.
 */
#include "tests/plugin/EditorDriver.h"

#include "editor/pages/tutorial/TutorialKeys.h"
#include "support/Environment.h"

#include <set>

#if JUCE_LINUX

namespace
{
constexpr int dragSteps = 6;

/** The host's window below the editor, as wide as it. */
constexpr int hostStripHeight = 40;
} // namespace

bool EditorDriver::showsNavigationBar (const juce::Image& image)
{
    // An empty or unpainted window is of one colour; the bar's icons and text are not.
    constexpr std::size_t enoughColours = 8;
    // Row 16 for a picture 612 pixels high, row 20 for one of 765.
    const auto y = image.getHeight() / 38; // the middle of the bar, at any scale
    std::set<juce::uint32> colours;

    for (int x = 0; x < image.getWidth(); ++x)
        colours.insert (image.getPixelAt (x, y).getARGB());

    return colours.size() >= enoughColours;
}

void EditorDriver::setTutorialSeen (bool seen)
{
    juce::PropertiesFile settings (
        Environment::ofThisMachine().getProductFolder().getChildFile (".properties"), {});
    settings.setValue (tutorialKeys::seen, seen);

    // Saving here gives a result to check; the destructor would save too, but could not report a
    // failure.
    if (! settings.save())
        throw std::runtime_error ("Cannot write the settings file");
}

EditorDriver::EditorDriver (HostedPlugin& plugin, Embedding embedding)
{
    if (embedding == Embedding::plainWindow)
        plainWindow.emplace (plugin, hostStripHeight);
    else
        window.emplace (plugin, PluginWindow::Frame::none, hostStripHeight);

    // If this throws, ~EditorDriver does not run, but the window built above is still destroyed as
    // a member.
    waitUntilSeen ("the navigation bar", showsNavigationBar);
}

EditorDriver::~EditorDriver()
{
    // The framework's host answers some X events with a message that must not outlive the window.
    pumpUntilIdle();
}

juce::Rectangle<int> EditorDriver::getBounds() const
{
    return getScreenBounds().withZeroOrigin();
}

const PlainWindowEmbedding& EditorDriver::getPlainWindow() const
{
    if (! plainWindow.has_value())
        throw std::logic_error ("The editor is in the framework's window");

    return *plainWindow;
}

juce::Rectangle<int> EditorDriver::getScreenBounds() const
{
    return window.has_value() ? window->getEditor().getScreenBounds()
                              : plainWindow->getScreenBounds();
}

unsigned long EditorDriver::getHostWindowId() const
{
    // The framework hands out the X window's id as a pointer, so it goes through an integer of
    // pointer size.
    return window.has_value() ? static_cast<unsigned long> (
               reinterpret_cast<juce::pointer_sized_uint> (window->getWindowHandle()))
                              : plainWindow->getWindow().getId();
}

void EditorDriver::runXdotool (juce::StringArray arguments)
{
    arguments.insert (0, "xdotool");
    juce::ChildProcess xdotool;

    // Pumping instead of blocking lets the editor, which runs on this message loop, handle events
    // while xdotool is at work. The exit code is read last, once the process has ended.
    if (! xdotool.start (arguments) || ! pumpUntil ([&] { return ! xdotool.isRunning(); })
        || xdotool.getExitCode() != 0)
        throw std::runtime_error (arguments.joinIntoString (" ").toStdString() + " failed");

    pumpPendingMessages();
}

juce::StringArray EditorDriver::getMoveCommand (juce::Point<int> point) const
{
    const auto onScreen = getScreenBounds().getPosition() + point;
    return { "mousemove", juce::String (onScreen.x), juce::String (onScreen.y) };
}

void EditorDriver::clickOnScreen (juce::Point<int> point)
{
    // A run of its own, so that pending messages are pumped between the pointer's arrival and the
    // press.
    runXdotool ({ "mousemove", juce::String (point.x), juce::String (point.y) });
    runXdotool ({ "click", "1" });
}

void EditorDriver::moveTo (juce::Point<int> point)
{
    runXdotool (getMoveCommand (point));
}

void EditorDriver::moveToScreen (juce::Point<int> point)
{
    runXdotool ({ "mousemove", juce::String (point.x), juce::String (point.y) });
}

void EditorDriver::click (juce::Point<int> point)
{
    clickOnScreen (getScreenBounds().getPosition() + point);
}

void EditorDriver::sendFocusElsewhere (Elsewhere where)
{
    const auto editor = getScreenBounds();
    // For an editor of 900 by 612 at (0, 0) this is 200 by 200 at (940, 0), and the new window
    // goes to (940, 240).
    const auto beside = editor.withX (editor.getRight() + 40).withSize (200, 200);

    // Made whatever the target, because the check at the end asks this window about the focus;
    // later calls use it again.
    if (! anotherWindow.has_value())
        anotherWindow.emplace (beside, "Another program", BareWindow::Focus::whenClicked);

    auto target = anotherWindow->getId();

    if (where == Elsewhere::newWindow)
    {
        newWindow.reset();
        newWindow.emplace (beside.translated (0, beside.getHeight() + 40), "A new window");
        target = newWindow->getId();
    }
    else if (where == Elsewhere::hostWindow)
    {
        target = getHostWindowId();
        // Half the strip's 40 pixels down: 20 pixels below the editor's lower edge, outside the
        // editor itself.
        clickOnScreen (
            editor.getBottomLeft().translated (editor.getWidth() / 2, hostStripHeight / 2));
    }
    else
    {
        clickOnScreen (anotherWindow->getInnerScreenBounds().getCentre());
    }

    if (! pumpUntil ([&] { return anotherWindow->isFocusIn (target, editor.getCentre()); }))
        throw std::runtime_error ("The X focus never went where it was sent from the editor");
}

void EditorDriver::cover (juce::Rectangle<int> area)
{
    // Done before the test, so that an empty area only removes the cover and another area replaces
    // it.
    coveringWindow.reset();

    if (! area.isEmpty())
        coveringWindow.emplace (area + getScreenBounds().getPosition(), "A dialog");
}

void EditorDriver::setHostWindowShown (bool shown)
{
    if (window.has_value())
        window->setVisible (shown);
    else
        plainWindow->setShown (shown);

    pumpPendingMessages();
}

void EditorDriver::doubleClick (juce::Point<int> point)
{
    moveTo (point);

    // As quick as a person: a window manager that focuses on click can still hold the pointer from
    // the first press when a second comes at once, and keep that one to itself.
    runXdotool ({ "click", "--repeat", "2", "--delay", "80", "1" });
}

void EditorDriver::drag (juce::Point<int> from, juce::Point<int> to)
{
    moveTo (from);
    runXdotool ({ "mousedown", "1" });

    // Multiplying before dividing makes the last step land on the target: an offset of (225, 153)
    // starts with (37, 25) and ends with (225, 153), where six steps of (37, 25) would stop at
    // (222, 150).
    for (int step = 1; step <= dragSteps; ++step)
        moveTo (from + (to - from) * step / dragSteps);

    runXdotool ({ "mouseup", "1" });
}

void EditorDriver::scrollToEnd (juce::Point<int> point)
{
    const auto* wheelDown = "5";
    // X treats the wheel as mouse buttons and sends its events to the window under the pointer, so
    // the pointer must be there first.
    moveTo (point);
    runXdotool ({ "click", "--repeat", "30", "--delay", "1", wheelDown });
}

void EditorDriver::type (const juce::String& text)
{
    // The "--" ends the options, so that text such as "-6" is typed and not read as one.
    runXdotool ({ "type", "--", text });
}

void EditorDriver::press (const juce::String& key)
{
    runXdotool ({ "key", key });
}

juce::Image EditorDriver::capture (const juce::String& name) const
{
    auto image = captureScreen (getScreenBounds());

    if (name.isNotEmpty())
        keepScreenshot (image, name);

    return image;
}

void EditorDriver::waitUntilSeen (const juce::String& what,
                                  const std::function<bool (const juce::Image&)>& condition) const
{
    // A function rather than a rectangle, so the bounds are looked up afresh for each capture.
    waitUntilSeenOnScreen ([this] { return getScreenBounds(); }, what, condition);
}

void EditorDriver::waitUntilSeenOnScreen (const std::function<juce::Rectangle<int>()>& findArea,
                                          const juce::String& what,
                                          const std::function<bool (const juce::Image&)>& condition)
{
    // A look costs far more than a message, so the editor gets to work between two of them.
    constexpr auto pause = std::chrono::milliseconds (30);
    // Starts at the clock's epoch, so the first look is not held back.
    std::chrono::steady_clock::time_point nextLook;

    const auto look = [&]
    {
        if (std::chrono::steady_clock::now() < nextLook)
            return false;

        const auto seen = condition (captureScreen (findArea()));
        // Counted from the end of the look, since a slow capture would otherwise use up the pause.
        nextLook = std::chrono::steady_clock::now() + pause;
        return seen;
    };

    if (! pumpUntil (look))
    {
        keepScreenshot (captureScreen (findArea()), "never-seen");
        throw std::runtime_error ("Never saw " + what.toStdString());
    }
}

void EditorDriver::waitForColour (juce::Point<int> point, juce::Colour colour) const
{
    waitUntilSeen (colour.toDisplayString (false) + " at " + point.toString(),
                   [&] (const juce::Image& image)
                   { return isAlike (image.getPixelAt (point.x, point.y), colour); });
}

void EditorDriver::waitForChange (juce::Rectangle<int> area,
                                  const std::function<void()>& action) const
{
    waitForChangeInOneOf ({ area }, action);
}

std::size_t EditorDriver::waitForChangeInOneOf (const std::vector<juce::Rectangle<int>>& areas,
                                                const std::function<void()>& action) const
{
    // Must come before the action, or the change could be in both pictures.
    const auto before = capture();
    action();

    juce::StringArray names;

    for (const auto& area : areas)
        names.add (area.toString());

    // The condition leaves in here the index of the first area that differs: 1 if only the second
    // of three does. The size means none, but then the wait throws, so what is returned is an
    // index into areas. An empty list never succeeds.
    auto changed = areas.size();
    waitUntilSeen ("a change in " + names.joinIntoString (" or "),
                   [&] (const juce::Image& image)
                   {
                       for (changed = 0; changed < areas.size(); ++changed)
                           if (! looksAlike (before, image, areas[changed]))
                               return true;

                       return false;
                   });
    return changed;
}

#endif
