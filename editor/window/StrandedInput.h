#pragma once

/** Has the message loop pick up input that it overlooked. Cheap enough for every tick.

    The framework reads X events only when the connection's socket has data. Any request that waits
    for a reply, as painting does, empties that socket into the X library's own queue. A click that
    arrives just then would otherwise do nothing until the mouse moves again.
*/
void collectStrandedInput();

/** Hands the framework every X event that the X library holds, before this returns. Only from a
    message of its own, since one of the events may well delete the caller. */
void deliverQueuedInputNow();
