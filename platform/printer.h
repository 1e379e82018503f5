#pragma once
// A print job on a page canvas. The program's printer is the system's default printer; tests
// print on a page picture of known width.
#include <QImage>
#include <QString>
#include <memory>

#include "platform/color.h"

class QPaintDevice;
class QPainter;
class QPrinter;

class Printer {
 public:
  virtual ~Printer();
  // Starts a job; false when the printer cannot print (none installed, invalid, error).
  bool BeginDoc();
  // The page's width in printer pixels.
  int PageWidth() const;
  void SetFontSize(int points);
  void TextOut(int x, int y, const QString& text);
  // A rectangle filled with the colour and outlined with a thin solid black pen.
  void Rectangle(int x, int y, int width, int height, TColor fill);
  void EndDoc();

 protected:
  virtual QPaintDevice* Device() = 0;

 private:
  std::unique_ptr<QPainter> painter_;
};

class SystemPrinter : public Printer {
 public:
  SystemPrinter();
  ~SystemPrinter() override;

 protected:
  QPaintDevice* Device() override;

 private:
  std::unique_ptr<QPrinter> printer_;
};

class PagePicturePrinter : public Printer {
 public:
  PagePicturePrinter(int width, int height);
  const QImage& Page() const { return page_; }

 protected:
  QPaintDevice* Device() override { return &page_; }

 private:
  QImage page_;
};
