#pragma once
// The signals that ask a program to end (SIGTERM when the desktop session ends or the system
// shuts down, SIGHUP when its terminal goes): caught and handed to the message loop, where the
// program may keep what must not be lost before it ends cleanly.
#include <functional>

// From now on SIGTERM and SIGHUP call `ending` on the window's thread, once the message loop
// runs; without a loop they wait. Only one handler is set for the whole run.
void OnQuitSignals(std::function<void()> ending);
