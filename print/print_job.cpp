/*
 * Prints a sheet and, when no print job could begin, offers to write it to a PDF instead. Run is
 * the one path for both: it draws the sheet through the Printer interface with a wait cursor
 * shown, and sorts the result into not begun, failed or done. PrintOrOfferPdf runs it on the
 * form's printer. Only a job that never began leads to the PDF offer; a job that failed after
 * beginning is reported instead.
 */
#include "print/print_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "form/main_form.h"
#include "platform/printer.h"
#include "print/sheet.h"
#include "screen/colour_mark.h"

namespace {

// Marked for translation here, and translated where the question is asked.
const char* const kNoPrinter = QT_TRANSLATE_NOOP("Print",
                                                 "Es ist kein Drucker eingerichtet.\r\r"
                                                 "Soll das Blatt stattdessen als PDF-Datei "
                                                 "gespeichert werden?");

// A job that began but could not be handed over; the program goes on.
void ReportPrintFailure(TForm1& f) {
  f.dialogs.Message(MsgKind::Warning,
                    QCoreApplication::translate("Print",
                                                "Das Blatt konnte nicht gedruckt werden.\r\r"
                                                "Ist ein Drucker eingerichtet?"),
                    {MsgButton::Ok});
}

void ReportPdfFailure(TForm1& f, const QString& path) {
  f.dialogs.Message(
      MsgKind::Warning,
      QCoreApplication::translate("Print", "Die PDF-Datei konnte nicht gespeichert werden:\r\r%1")
          .arg(QDir::toNativeSeparators(path)),
      {MsgButton::Ok});
}

// Draws the sheet on the job; false when the job could not begin.
enum class Job { NotBegun, Failed, Done };
Job Run(Printer& printer, const Sheet& sheet) {
  // Only a page-filling sheet chooses its orientation: landscape when the sheet is wider than
  // tall.
  if (sheet.fillPage) printer.SetLandscape(WiderThanTall(sheet));
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!printer.BeginDoc()) {
    QGuiApplication::restoreOverrideCursor();
    return Job::NotBegun;
  }
  DrawSheet(printer, sheet);
  const bool ended = printer.EndDoc();
  QGuiApplication::restoreOverrideCursor();
  return ended ? Job::Done : Job::Failed;
}

// The user's documents folder; the home folder where there is none.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// True when the sheet was saved as a PDF file.
bool OfferPdf(TForm1& f, const Sheet& sheet, const QString& name) {
  if (f.dialogs.Message(MsgKind::Confirmation, QCoreApplication::translate("Print", kNoPrinter),
                        {MsgButton::Yes, MsgButton::No}) != MsgButton::Yes)
    return false;
  FileDialogState dialog;
  dialog.filter =
      QCoreApplication::translate("Print", "PDF-Dateien (*.pdf)") + QStringLiteral("|*.pdf");
  dialog.initialDir = DocumentsFolder();
  // A pattern file "Rose.zbl" gives "Rose", then a space, SheetDate() and ".pdf"; with no pattern
  // name, a translated default word comes first.
  dialog.fileName = (name.isEmpty() ? QCoreApplication::translate("Print", "Blatt") : name) +
                    QLatin1Char(' ') + SheetDate() + QStringLiteral(".pdf");
  dialog.defaultExt = QStringLiteral("pdf");
  if (!f.dialogs.SaveFile(dialog)) return false;
  PdfPrinter pdf(dialog.fileName);
  // The file name that SaveFile left in the dialog is both the path the PDF goes to and the path a
  // failure report names.
  if (Run(pdf, sheet) == Job::Done) return true;
  ReportPdfFailure(f, dialog.fileName);
  return false;
}

}  // namespace

SheetWent PrintOrOfferPdf(TForm1& f, Sheet sheet) {
  sheet.marks = ShownColourMarks(f.s);
  std::unique_ptr<Printer> printer = f.makePrinter();
  const Job job = printer ? Run(*printer, sheet) : Job::NotBegun;
  // The printer is released before the PDF offer opens any dialog.
  printer.reset();
  // Not begun covers both a form that makes no printer and a printer whose BeginDoc failed.
  if (job == Job::NotBegun)
    return OfferPdf(f, sheet, QFileInfo(f.s.PatternName).completeBaseName()) ? SheetWent::IntoAPdf
                                                                             : SheetWent::Nowhere;
  if (job == Job::Failed) ReportPrintFailure(f);
  return job == Job::Done ? SheetWent::ToThePrinter : SheetWent::Nowhere;
}
