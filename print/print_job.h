#pragma once
// Printing one sheet: on the default printer; where there is none, the user is offered to save
// the very same page as a PDF file.
struct Sheet;
class TForm1;

// Where a sheet went.
enum class SheetWent { Nowhere, ToThePrinter, IntoAPdf };

// The sheet carries the marks of the pattern shown; a PDF is named after the pattern.
SheetWent PrintOrOfferPdf(TForm1& f, Sheet sheet);
