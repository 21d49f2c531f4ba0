/*
 * Gathers the manager's reports as bits in one atomic set and hands that set to a callback.
 */
#include "browser/library/LibraryChanges.h"

LibraryChanges::LibraryChanges (VerdantinePresetManager& presetManager,
                                std::function<void (unsigned)> receiver)
    : manager (presetManager),
      passOn (std::move (receiver))
{
    manager.addListener (this);
}

LibraryChanges::~LibraryChanges()
{
    manager.removeListener (this);
    cancelPendingUpdate();
}

void LibraryChanges::resume()
{
    paused = false;
    handleAsyncUpdate();
}

void LibraryChanges::note (unsigned change)
{
    collected |= change;
    triggerAsyncUpdate();
}

void LibraryChanges::handleAsyncUpdate()
{
    if (paused)
        return;

    // Reading and emptying are one step, so a report from another thread falls into this set or
    // the next.
    if (const auto changes = collected.exchange (0); changes != 0)
        passOn (changes);
}
