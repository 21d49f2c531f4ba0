#pragma once

#include <functional>

/** Delivers messages and timers until the condition holds. False only when it has not come true
    after so long that the test must be stuck. Message thread. */
[[nodiscard]] bool pumpUntil (const std::function<bool()>& condition);

/** Delivers every message that has been posted so far. Message thread. */
void pumpPendingMessages();

/** Delivers messages, and those that they cause, until none is left. */
void pumpUntilIdle();
