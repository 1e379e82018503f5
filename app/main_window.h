#pragma once
// The program's main form, made, wired and started.
#include <memory>

#include "form/main_form.h"

class FormAccessibility;

// Makes the main form, wires every shape and control to its handler, and runs the start-up
// sequence. The form may have asked to end (EndRequested) when start-up failed.
std::unique_ptr<TForm1> CreateMainForm(const FormEnvironment& env);

// The form on the desktop's accessibility bus, its objects pressed as clicks press them. It must
// be destroyed before the form.
std::unique_ptr<FormAccessibility> MakeFormAccessible(TForm1& f);
