#!/usr/bin/python3
"""Click to pixel on a real screen, the program against a floor, run by hand.

The floor is the least any Qt program can do for a click: a bare full-screen widget that fills the
clicked cell. This script builds it from the few lines below, starts the program and the floor on
private virtual screens (Xvfb) of one size, brings the program to its painting screen with a
20 x 20 pattern of its own, and then, by turns, sends real button presses through the X server
(XTest) and reads the screen back (XGetImage) until it shows what the press changed:

  - painted:  a press with the right colour on an empty painting cell, until the cell shows it;
  - refused:  a press with a colour that does not belong there, right after a painted cell,
              until the error counter shows one more (the press also writes the refusal into
              the status line);
  - floor:    a press on a cell of the floor, until the cell shows its new colour;
  - writing floor: the same floor writing as well, on each press, its count into a box where
              the program's error counter is and a line of text into the program's status band,
              as a refused press must; until the box shows the new count.

The time runs from just before the press is sent until the first read that shows the change; it
prints the medians (and the 10th and 90th percentiles) and the ratios to the floor, and the
refused press's ratio to the writing floor. Measure a
release build on a quiet machine (see `uptime`). It needs the system's Python (python3-xlib is
not used, only libX11 and libXtst through ctypes), Xvfb, xdotool and ImageMagick, as the
end-to-end tests do.

    /usr/bin/python3 bench/click_to_pixel.py --program build-rel/zimbalu --build-dir build-rel \\
        [--size 1024x768] [--presses 150]
"""

import argparse
import ctypes
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import driver  # noqa: E402
from real_screen import XDisplay, build_floor  # noqa: E402

FLOOR_SOURCE = r"""
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <vector>

// A full-screen window with a grid of cells; a press fills the cell under it in the next colour.
// Given a counter box and a status band, a press also counts itself in the box and writes one of
// two lines into the band, as a refused press must show at least.
class Floor : public QWidget {
 public:
  Floor(int left, int top, int cell, QRect counter, QRect band)
      : left_(left), top_(top), cell_(cell), colours_(400, 0), counter_(counter), band_(band) {
    font_.setPixelSize(19);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(254, 247, 194));
    for (int i = 0; i < 400; ++i) {
      const QRect box = Box(i % 20, i / 20);
      if (box.intersects(event->rect()))
        p.fillRect(box, colours_[i] ? QColor(200, 40, 40) : QColor(245, 245, 245));
    }
    p.setFont(font_);
    if (counter_.intersects(event->rect())) {
      p.fillRect(counter_, QColor(252, 201, 150));
      p.drawText(counter_.topLeft() + QPoint(5, 20), QString::number(presses_));
    }
    if (band_.intersects(event->rect()))
      p.drawText(band_.topLeft() + QPoint(200, 20),
                 presses_ % 2 ? QStringLiteral("Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!")
                              : QStringLiteral("Wähle eine Farbe in der Vorlage und male das Muster nach!"));
  }
  void mousePressEvent(QMouseEvent* event) override {
    const int c = (event->position().toPoint().x() - left_) / cell_;
    const int r = (event->position().toPoint().y() - top_) / cell_;
    if (c < 0 || r < 0 || c >= 20 || r >= 20) return;
    colours_[r * 20 + c] ^= 1;
    update(Box(c, r));
    ++presses_;
    if (!counter_.isEmpty()) update(counter_);
    if (!band_.isEmpty()) update(band_);
  }

 private:
  QRect Box(int c, int r) const { return QRect(left_ + c * cell_ + 1, top_ + r * cell_ + 1,
                                               cell_ - 1, cell_ - 1); }
  int left_, top_, cell_;
  std::vector<int> colours_;
  QRect counter_, band_;
  QFont font_{QStringLiteral("Arial")};
  int presses_ = 0;
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const auto rect = [&](int i) {
    return argc > i + 3 ? QRect(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
                                std::atoi(argv[i + 3]))
                        : QRect();
  };
  Floor window(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), rect(4), rect(8));
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.showFullScreen();
  return app.exec();
}
"""

RED = (200, 40, 40)  # the pattern's one colour
BLUE = (40, 40, 200)  # the colour of its one other cell
COLUMNS = ROWS = 20
PATTERN_FILE = "Klickprobe.mcp"
TIME_LIMIT = 2.0  # seconds a press may take to show before the run is given up
SETTLE = 0.03  # seconds between a press's release and the next press


class XScreen(XDisplay):
    """Presses and reads back the screen of one X display, the presses through libXtst."""

    def __init__(self, display):
        super().__init__(display)
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x.XSync(self.display, 0)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        self.x.XFlush(self.display)

    def press_until(self, x, y, area, before):
        """Seconds from the press at (x, y) until the area no longer reads `before`."""
        self.move(x, y)
        time.sleep(SETTLE)
        began = time.perf_counter()
        self.button(True)
        while self.area(*area) == before:
            if time.perf_counter() - began > TIME_LIMIT:
                self.button(False)
                raise SystemExit("a press at (%d, %d) did not show within %.0f s" %
                                 (x, y, TIME_LIMIT))
        took = time.perf_counter() - began
        self.button(False)
        self.x.XSync(self.display, 0)
        time.sleep(SETTLE)
        return took


def write_pattern(path):
    """A copy pattern of 20 x 20 red cells, checked as it is painted, with one blue cell."""
    blob = bytearray(driver.RECORD_SIZE)
    blob[0], blob[1] = COLUMNS, ROWS
    for c in range(COLUMNS):
        for r in range(ROWS):
            o = 4 + 4 * (21 * c + r)
            blob[o:o + 3] = bytes(BLUE if (c, r) == (COLUMNS - 1, ROWS - 1) else RED)
    blob[3448] = driver.COPY
    blob[3449] = 1  # the painting is checked
    with open(path, "wb") as out:
        out.write(blob)


def painting_screen(session):
    """Brings the program to its painting screen with the pattern; returns the pattern's layout."""
    L = session.layout
    driver.start_program(session)
    pattern = driver.open_pattern(session, PATTERN_FILE)
    P = L.for_pattern(pattern)
    session.click(*L.chooser_done())
    session.park_pointer()
    session.expect("the kind bar", lambda shot: [] if not driver.list_shown(session, shot)
                   else ["the file list is still shown"])
    driver.choose_kind(session, pattern, driver.COPY)
    session.click(*L.chooser_done())
    session.park_pointer()
    session.expect("the painting screen",
                   lambda shot: driver.paint_grid_problems(session, shot, pattern, {}))
    # The paint colour becomes the pattern's red.
    session.click(*P.template_cell(0, 0))
    session.park_pointer()
    time.sleep(0.5)
    return P


def summary(name, times, floor):
    ms = sorted(t * 1000 for t in times)
    median = statistics.median(ms)
    tenth, ninetieth = ms[len(ms) // 10], ms[len(ms) * 9 // 10]
    ratio = "" if floor is None else "   ratio %.2f" % (median / floor)
    print("%-8s %7.3f ms median (10%%: %.3f, 90%%: %.3f, %d presses)%s" %
          (name, median, tenth, ninetieth, len(ms), ratio))
    return median


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built program (a release build)")
    parser.add_argument("--build-dir", required=True, help="its build folder (Bilder, Reihen)")
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--presses", type=int, default=150, help="presses of each kind")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    if 2 * args.presses > COLUMNS * ROWS - 1:
        raise SystemExit("at most %d presses of each kind fit on the pattern" %
                         ((COLUMNS * ROWS - 1) // 2))

    print("load average before: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    program_path, build = os.path.abspath(args.program), os.path.abspath(args.build_dir)
    with driver.Session(program_path, build, width, height, name="click") as session, \
            driver.Session(program_path, build, width, height, name="floor") as floor_session, \
            driver.Session(program_path, build, width, height, name="writing") as writing_session:
        write_pattern(os.path.join(session.folder, "Reihen", PATTERN_FILE))
        P = painting_screen(session)
        program = XScreen(session.display)
        error_box = P.error_box()
        band = (130, P.status_top, width - 130, 25)

        floor_program = build_floor(floor_session.temp, "floor_click", FLOOR_SOURCE)
        grid = [str(P.paint_left), str(P.grid_top), str(P.cell)]
        floors = []
        for each, extra in ((floor_session, []),
                            (writing_session, [str(v) for v in error_box + band])):
            proc = subprocess.Popen([floor_program] + grid + extra, env=each.env(),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            each.programs.append(proc)
            floors.append(XScreen(each.display))
        floor, writing = floors
        time.sleep(2)

        cells = [(c, r) for r in range(ROWS) for c in range(COLUMNS)
                 if (c, r) != (COLUMNS - 1, ROWS - 1)]
        random.Random(1).shuffle(cells)
        wrong = P.paint_cell(COLUMNS - 1, ROWS - 1)
        results = {"painted": [], "refused": [], "floor": [], "writing": []}

        def paint():
            x, y = P.paint_cell(*cells.pop())
            return program.press_until(x, y, (x, y, 1, 1), program.area(x, y, 1, 1))

        # By turns, so that whatever else the machine does falls on all of them alike, and in
        # the order a child's presses come: a painted cell after a painted cell, a refused press
        # after a painted cell (its status line then changes to the refusal). The painted press
        # that follows a refusal takes the refusal from the status line again; it is not counted.
        for _ in range(args.presses):
            paint()
            results["painted"].append(paint())
            results["refused"].append(program.press_until(*wrong, error_box,
                                                          program.area(*error_box)))
            fx, fy = P.paint_cell(*cells[-1])
            results["floor"].append(floor.press_until(fx, fy, (fx, fy, 1, 1),
                                                      floor.area(fx, fy, 1, 1)))
            results["writing"].append(writing.press_until(fx, fy, error_box,
                                                          writing.area(*error_box)))

    print("screen %dx%d, cells of %d pixels; load average after: %s" %
          (width, height, P.cell, " ".join(open("/proc/loadavg").read().split()[:3])))
    base = summary("floor", results["floor"], None)
    summary("painted", results["painted"], base)
    summary("refused", results["refused"], base)
    writes = summary("writing", results["writing"], base)
    print("refused against the writing floor: ratio %.2f" %
          (statistics.median(results["refused"]) * 1000 / writes))


if __name__ == "__main__":
    sys.exit(main())
