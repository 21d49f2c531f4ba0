# How the framework's window system deals with the X server on Linux, corrected in copies of its
# files: the display that it joins, the atoms and properties that it asks for, the events that it
# leaves in Xlib's queue, and the dragged data that it hands over.
#
# Given no display name, it joins the machine's first display, whoever's that is, and the host ends
# when that display goes away. The copy joins only a display that was named, and is headless
# otherwise, as it is when no server answers. It reads the name where it opens its display, so the
# environment that it shares with the host is never written.
#
# On a display without a window manager, the atoms that only a window manager creates do not exist,
# and the framework looks them up only if they do: it then names atom 0 in property requests, the
# server answers BadAtom, and a host that leaves X errors to Xlib's default handler exits. The copy
# creates the atoms of the protocols that a window announces itself, as Xlib does, and makes no
# property request that names no atom.
#
# While Xlib waits for the answer to a request, it reads the events that the server sent before it
# into a queue of its own, where the connection no longer shows them; the event loop, the host's
# included, looks only at the connection. Such an event waited for the next one to arrive, and a
# request to close a window, a key or a click in an idle host waited for ever. In the copy, whoever
# lets go of the display with events in its queue has a message handle them.

block()
    set(module "${JUCE_MODULES_DIR}/juce_gui_basics")
    set(windowSystem "native/x11/juce_linux_XWindowSystem.cpp")
    set(dragAndDrop "native/x11/juce_linux_X11_DragAndDrop.cpp")

    file(READ "${module}/${windowSystem}" text)
    pellucidor_replace_once(text
        "    if (displayName.isEmpty())\n        displayName = \":0.0\";\n"
        "    if (displayName.isEmpty())\n        return false;\n")

    # A window announces its own protocols; the window manager that reads them may come later.
    foreach(protocol IN ITEMS "WM_PROTOCOLS" "WM_TAKE_FOCUS" "WM_DELETE_WINDOW" "_NET_WM_PING")
        pellucidor_replace_once(text
            "= getIfExists (display, \"${protocol}\");" "= getCreating (display, \"${protocol}\");")
    endforeach()

    # Every property that the window system reads or writes on a window passes through these two.
    pellucidor_replace_once(text [=[
    success = (X11Symbols::getInstance()->xGetWindowProperty (display, window, atom, offset, length,
]=] [=[
    success = atom != None
           && (X11Symbols::getInstance()->xGetWindowProperty (display, window, atom, offset, length,
]=])
    pellucidor_replace_once(text [=[
    X11Symbols::getInstance()->xChangeProperty (display, windowH, property, type, format, PropModeReplace, (const unsigned char*) data, numElements);
]=] [=[
    if (property != None && type != None)
        X11Symbols::getInstance()->xChangeProperty (display, windowH, property, type, format, PropModeReplace, (const unsigned char*) data, numElements);
]=])
    pellucidor_replace_once(text [=[
XWindowSystemUtilities::ScopedXLock::~ScopedXLock()
{
    if (auto* xWindow = XWindowSystem::getInstanceWithoutCreating())
        if (auto* d = xWindow->getDisplay())
            X11Symbols::getInstance()->xUnlockDisplay (d);
}
]=] [=[
// Any thread, with the display locked. At most one message is on its way, and one that is thrown
// away unread, as the message manager goes, lets the next be posted.
static void handleQueuedEventsSoon (::Display* display)
{
    static std::atomic<bool> messagePosted { false };

    if (X11Symbols::getInstance()->xEventsQueued (display, QueuedAlready) <= 0
        || messagePosted.exchange (true))
        return;

    struct Posted
    {
        ~Posted() { messagePosted = false; }
    };

    MessageManager::callAsync ([posted = std::make_shared<Posted>()]
    {
        messagePosted = false;

        if (auto* xWindow = XWindowSystem::getInstanceWithoutCreating())
            if (auto* d = xWindow->getDisplay())
                LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
                    X11Symbols::getInstance()->xConnectionNumber (d));
    });
}

XWindowSystemUtilities::ScopedXLock::~ScopedXLock()
{
    if (auto* xWindow = XWindowSystem::getInstanceWithoutCreating())
        if (auto* d = xWindow->getDisplay())
        {
            handleQueuedEventsSoon (d);
            X11Symbols::getInstance()->xUnlockDisplay (d);
        }
}
]=])
    string(PREPEND text "#include <juce_events/native/juce_linux_EventLoopInternal.h>\n")
    pellucidor_write_copy(juce_gui_basics "${windowSystem}" "${text}")

    # A program that asks for the dragged data into no property is refused, not answered with one.
    file(READ "${module}/${dragAndDrop}" text)
    pellucidor_replace_once(text
        "        if (allowedTypes.contains (targetType))\n"
        "        if (allowedTypes.contains (targetType) && evt.xselectionrequest.property != None)\n")
    pellucidor_write_copy(juce_gui_basics "${dragAndDrop}" "${text}")
endblock()
