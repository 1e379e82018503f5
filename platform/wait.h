#pragma once
// The wait that keeps the window alive for work that runs on a thread of its own (reading a
// folder that may hang).
#include <chrono>
#include <cstdint>
#include <functional>

// How long the program waits for a slow folder before it shows that it waits, and before it
// gives up.
struct Patience {
  int busyCursorAfterMs = 1000;
  int giveUpAfterMs = 10000;
};

// Waits until `ready` reports that the work is done. `ready` waits at most the time it is given
// and answers whether the work is done. A quick answer is waited for without handling anything,
// so that fast work behaves as a direct call; after that the window's events are handled every
// few milliseconds: it is repainted and answers the window system. The user's input waits in
// the queue until the work is done, so no other step runs in the middle of the one waiting.
// After busyCursorAfterMs the mouse pointer shows that the program waits; after giveUpAfterMs
// the wait ends. True when the work is done, false when the wait gave up.
bool WaitForWork(const std::function<bool(std::chrono::milliseconds)>& ready,
                 const Patience& patience);
