#pragma once
// A print job on a page canvas. The program's printer is the system's default printer; tests
// print on a page picture of known width.
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

#include "core/color.h"

class QPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

class Printer {
 public:
  virtual ~Printer();
  // Starts a job; false when the printer cannot print (none installed, no default, the print
  // system not running). Only a painter that begins on the device tells: a printer object
  // reports itself valid even when there is no printer at all.
  bool BeginDoc();
  // The printable page in printer pixels, and how many of them make an inch.
  int PageWidth() const;
  int PageHeight() const;
  int Resolution() const;
  // The font becomes Arial with letters of the given height in printer pixels.
  void SetFontPixelSize(int pixels);
  int TextWidth(const QString& text) const;
  void TextOut(int x, int y, const QString& text);
  // Writes the text's letters to fill the box, centred, in one ink (PaintTextInBox).
  void TextInBox(const QRectF& box, const QString& text, TColor ink);
  // The outline of the rectangles that follow: solid black, this many printer pixels wide.
  void SetPenWidth(int pixels);
  // A rectangle filled with the colour and outlined with the pen, centred on its border.
  void Rectangle(int x, int y, int width, int height, TColor fill);
  // Ends the job and hands it to the printer; false when that failed.
  virtual bool EndDoc();
  // The page turned on its side, or upright; before the job begins.
  virtual void SetLandscape(bool landscape) = 0;

 protected:
  virtual QPaintDevice* Device() = 0;

 private:
  std::unique_ptr<QPainter> painter_;
};

// The system's default printer at its own resolution.
class SystemPrinter : public Printer {
 public:
  SystemPrinter();
  ~SystemPrinter() override;
  bool EndDoc() override;
  void SetLandscape(bool landscape) override;

 protected:
  QPaintDevice* Device() override;

 private:
  std::unique_ptr<QPrinter> printer_;
};

// An A4 page in a PDF file, at a printer's resolution: the page a printer would have got.
class PdfPrinter : public Printer {
 public:
  explicit PdfPrinter(const QString& path);
  ~PdfPrinter() override;
  void SetLandscape(bool landscape) override;

 protected:
  QPaintDevice* Device() override;

 private:
  std::unique_ptr<QPdfWriter> writer_;
};

// A page picture; its resolution tells how many pixels a point of type takes.
class PagePicturePrinter : public Printer {
 public:
  PagePicturePrinter(int width, int height, int dotsPerInch = 96);
  const QImage& Page() const { return page_; }
  // The page picture's width and height swapped where the side asked for is not the one it has.
  void SetLandscape(bool landscape) override;

 protected:
  QPaintDevice* Device() override { return &page_; }

 private:
  QImage page_;
};
