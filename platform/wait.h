#pragma once
// A short pause that keeps the window alive.
#include <cstdint>

// Waits just over ms milliseconds while the window's events go on being handled: repaints that
// were asked for reach the screen, and a click in the meantime is handled, not lost. The caller
// must be ready for any handler to run meanwhile.
void WaitWithMessages(std::uint16_t ms);
