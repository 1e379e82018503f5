#pragma once
// Marks a German text of the core that the program shows, prints or asks, for Qt's translation
// tools: lupdate reads SHOWN_TEXT as QT_TRANSLATE_NOOP (translations/CMakeLists.txt). The core
// keeps the German text itself, which is also what it stores; the program translates it where
// it is shown, with QCoreApplication::translate and the same context.
#define SHOWN_TEXT(context, text) text
