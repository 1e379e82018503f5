#pragma once
// Printing one sheet: on the default printer; where there is none, the user is offered to save
// the very same page as a PDF file.
struct Sheet;
class TForm1;

// The sheet carries the marks of the pattern shown; a PDF is named after the pattern. True when
// the sheet went to the printer or into a PDF file.
bool PrintOrOfferPdf(TForm1& f, Sheet sheet);
