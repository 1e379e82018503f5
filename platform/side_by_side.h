#pragma once
// Work that falls into parts independent of one another, done on a few threads side by side: a
// screen's worth of pixels (33 MB at 4K) is copied several times faster so, its fresh pages
// faulted in by several processors at once, and the pictures drawn for a scaled screen are
// ready in the time of the largest.
#include <functional>

// Runs part(0) to part(parts - 1), each once and in that order of beginning, on up to `threads`
// threads at a time, the calling one among them; returns when all have run. No part may touch
// what another one touches.
void RunSideBySide(int parts, const std::function<void(int)>& part, int threads = 6);
