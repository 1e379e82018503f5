#pragma once
// The program's main form, made, wired and started.
#include <memory>

#include "form/main_form.h"

// Makes the main form, wires every shape and control to its handler, and runs the start-up
// sequence. The form may have asked to end (EndRequested) when start-up failed.
std::unique_ptr<TForm1> CreateMainForm(const FormEnvironment& env);
