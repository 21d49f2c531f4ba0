/*
 * Keeps a list of the open editors' looks and has the shared window draw with the last; every
 * change to the list is followed by applyLookAndFeel().
 */
#include "editor/window/SharedTooltipWindow.h"

SharedTooltipWindow::SharedTooltipWindow (juce::LookAndFeel& editorLookAndFeel)
    : lookAndFeel (editorLookAndFeel)
{
    // Joins at the front, so an editor already in use keeps its look until takeOver() moves this
    // one to the back.
    shared->candidates.insert (shared->candidates.begin(), &lookAndFeel);
    applyLookAndFeel();
}

SharedTooltipWindow::~SharedTooltipWindow()
{
    // Must precede the look's deletion. The window falls back to the next candidate, or to the
    // default look if none is left.
    std::erase (shared->candidates, &lookAndFeel);
    applyLookAndFeel();
}

void SharedTooltipWindow::takeOver (int delayMilliseconds)
{
    std::erase (shared->candidates, &lookAndFeel);
    shared->candidates.push_back (&lookAndFeel);
    applyLookAndFeel();

    shared->window.setMillisecondsBeforeTipAppears (delayMilliseconds);
}

void SharedTooltipWindow::applyLookAndFeel()
{
    shared->window.setLookAndFeel (shared->candidates.empty() ? nullptr
                                                              : shared->candidates.back());
}
