#pragma once
// The question before the program ends.
class TForm1;

// "Willst du wirklich aufhören?": Yes asks the program to end. True when it ends.
bool AskToEnd(TForm1& f);
