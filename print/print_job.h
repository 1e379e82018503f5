#pragma once
// Printing one sheet: on the default printer; where there is none, the user is offered to save
// the very same page as a PDF file.
#include <QString>

struct Sheet;
class TForm1;

// `name` is the sheet's name for the PDF file, before the date is added.
void PrintOrOfferPdf(TForm1& f, const Sheet& sheet, const QString& name);
