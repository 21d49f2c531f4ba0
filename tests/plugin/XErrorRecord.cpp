/*
 * Puts a handler of its own in place of Xlib's process-wide one and turns each error into a line
 * of text. The list is shared by the handler and get() under a mutex, as errors may come on
 * another thread. It outlives the object and is emptied when the next one is made.
 */
#include "tests/plugin/XErrorRecord.h"

#if JUCE_LINUX

#include <X11/Xlib.h>

#include <array>
#include <mutex>

namespace
{
std::mutex mutex;
juce::StringArray errors;
XErrorHandler previousHandler = nullptr;

/** Xlib calls it on whichever thread reads the connection; it must send the server nothing. */
int recordError (Display* display, XErrorEvent* event)
{
    std::array<char, 128> error {}, request {};
    XGetErrorText (display, event->error_code, error.data(), static_cast<int> (error.size()));
    // The number also serves as the default text, so a request that the database does not name,
    // say 200, is recorded as "200".
    XGetErrorDatabaseText (display, "XRequest", juce::String (event->request_code).toRawUTF8(),
                           juce::String (event->request_code).toRawUTF8(), request.data(),
                           static_cast<int> (request.size()));

    const std::scoped_lock lock (mutex);
    errors.add (juce::String (error.data()) + " in " + juce::String (request.data()));
    // Xlib ignores the value. What counts is returning at all, since its default handler ends the
    // process.
    return 0;
}
} // namespace

XErrorRecord::XErrorRecord()
{
    const std::scoped_lock lock (mutex);
    errors.clear();
    previousHandler = XSetErrorHandler (recordError);
}

XErrorRecord::~XErrorRecord()
{
    XSetErrorHandler (previousHandler);
}

juce::StringArray XErrorRecord::get() const
{
    const std::scoped_lock lock (mutex);
    return errors;
}

#endif
