#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX

/** Records every X error of every connection in the process while it lives, in place of the
    handler that the process had, and then puts that back. Only one lives at a time.

    Xlib reports an error when it next reads from the connection that caused it; the framework's
    window system reads its connection to the end as it destroys a window, and so does Xlib as it
    closes one. Message thread. */
class XErrorRecord
{
public:
    XErrorRecord();
    ~XErrorRecord();

    /** Each error so far, such as "BadAtom (invalid Atom parameter) in X_ChangeProperty". */
    [[nodiscard]] juce::StringArray get() const;

private:
    JUCE_DECLARE_NON_COPYABLE (XErrorRecord)
};

#endif
