#!/usr/bin/env python3
"""Start-up time and peak memory of the program against a floor, run by hand.

The floor is the least any Qt program of this kind can do: a plain window that fills the screen
and paints two grids. The text floor is that window writing, as well, one line of text in each of
the three sizes the program writes in: the least any program with text can do, which sets up the
system's fonts first. This script builds both from the few lines below, then starts the program
and the two floors by turns on one private virtual screen (Xvfb) and measures for each start

  - the time from starting the process until the screen shows its finished first picture (the
    picture it shows once everything has settled, learnt from a first start of each),
  - the peak resident memory (VmHWM), read two seconds after that, while the start music plays,
  - for the program, when its start music is first heard, through SDL's disk driver.

It prints, for each screen, the medians, the program's ratios to both floors and the peak memory
of each, and at the end one row a screen. Measure a release build on a quiet machine (see `uptime`); the figures of a
sanitizer build mean nothing.

    bench/startup.py --program build-rel/zimbalu [--runs 9] [--size 1024x768] [--scale 1]
    bench/startup.py --program build-rel/zimbalu --runs 7 \
        --size 1024x768 --size 1920x1080 --size 3840x2160@2

A size is the virtual screen's in device pixels; `@r` after it, or `--scale r` for every size
without one, starts the program and both floors with QT_SCALE_FACTOR=r, so that they see a
screen of size/r logical pixels at r device pixels to each.
"""

import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
from real_screen import XDisplay, build_floor  # noqa: E402

FLOOR_SOURCE = r"""
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

// A full-screen window with two grids of 11 x 11 cells side by side.
class Floor : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(254, 247, 194));
    const int cell = height() / 20;
    for (int grid = 0; grid < 2; ++grid)
      for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c) {
          const QRect box(width() / 10 + grid * width() / 2 + c * cell, 100 + r * cell, cell, cell);
          p.fillRect(box, QColor(245, 245, 245));
          p.drawRect(box);
        }
#ifdef WITH_TEXT
    for (const int pixels : {13, 19, 27}) {
      QFont font(QStringLiteral("Arial"));
      font.setPixelSize(pixels);
      p.setFont(font);
      p.drawText(width() / 10, 40 + 2 * pixels, QStringLiteral("Wähle ein Muster und male es nach!"));
    }
#endif
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Floor window;
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.showFullScreen();
  return app.exec();
}
"""

# Rows of the screen compared with the finished picture while a start is watched: every
# ROW_STEP-th, and the BUSY_ROWS rows with the most detail (texts, icons). Each row costs a round
# trip to the X server, which the program under test needs too.
ROW_STEP = 64
BUSY_ROWS = 32
# How long a start may take before the run is given up.
START_LIMIT = 10.0
# Peak memory is read this long after the finished picture, while the start music plays.
MUSIC_SETTLE = 2.0
# A sample louder than this counts as heard.
AUDIBLE = 300


class Screen(XDisplay):
    """Reads rows of the root window of an X display."""

    def __init__(self, display, width, height):
        super().__init__(display)
        self.width, self.height = width, height
        # The pointer rests in the top-left corner, away from every button and its tooltip.
        self.x.XWarpPointer(self.display, 0, self.root, 0, 0, 0, 0, 0, 0)
        self.x.XSync(self.display, 0)

    def row(self, y):
        return self.area(0, y, self.width, 1)

    def rows(self, which=None):
        return [self.row(y) for y in (which if which is not None else range(self.height))]


def watched_rows(picture):
    """The rows of a finished picture that a start is judged by."""
    def detail(row):
        pixels = [row[i:i + 4] for i in range(0, len(row), 4)]
        return sum(1 for a, b in zip(pixels, pixels[1:]) if a != b)
    busy = sorted(range(len(picture)), key=lambda y: -detail(picture[y]))
    chosen = set(range(0, len(picture), ROW_STEP))
    for y in busy:
        if len(chosen) >= len(picture) // ROW_STEP + BUSY_ROWS:
            break
        if all(abs(y - c) >= 4 for c in chosen):
            chosen.add(y)
    return sorted(chosen)


def start_xvfb(width, height):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "%dx%dx24" % (width, height), "-br", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def peak_rss_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def first_audible(path, seen):
    """Scans what the disk driver wrote since `seen` bytes; returns (bytes read, heard)."""
    try:
        with open(path, "rb") as raw:
            raw.seek(seen)
            data = raw.read()
    except FileNotFoundError:
        return seen, False
    usable = len(data) - len(data) % 2
    samples = struct.unpack("<%dh" % (usable // 2), data[:usable])
    return seen + usable, any(abs(s) > AUDIBLE for s in samples)


class Runner:
    def __init__(self, screen, display, temp, runtime, scale):
        self.screen, self.temp = screen, temp
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk",
                        XDG_RUNTIME_DIR=runtime)
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"):
            self.env.pop(name, None)
        if scale != 1:
            self.env["QT_SCALE_FACTOR"] = "%g" % scale
        self.finished = {}

    def start(self, program):
        audio = os.path.join(self.temp, "audio.raw")
        if os.path.exists(audio):
            os.remove(audio)
        env = dict(self.env, SDL_DISKAUDIOFILE=audio)
        began = time.monotonic()
        proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return proc, began, audio

    def stop(self, proc):
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        # The next start begins on an empty screen.
        deadline = time.monotonic() + 5
        while any(r.strip(b"\0") for r in self.screen.rows(range(0, self.screen.height, 16))):
            if time.monotonic() > deadline:
                break
            time.sleep(0.01)

    def learn(self, program):
        """The finished first picture: what the screen shows once nothing changes any more."""
        proc, _, _ = self.start(program)
        time.sleep(3)
        picture = self.screen.rows()
        while True:
            time.sleep(1)
            again = self.screen.rows()
            if again == picture:
                break
            picture = again
        self.stop(proc)
        rows = watched_rows(picture)
        self.finished[program] = (rows, [picture[y] for y in rows])

    def run(self, program):
        """(seconds to the finished picture, peak RSS in kB, seconds from it to the music)."""
        proc, began, audio = self.start(program)
        rows, target = self.finished[program]
        while self.screen.rows(rows) != target:
            if time.monotonic() - began > START_LIMIT or proc.poll() is not None:
                self.stop(proc)
                raise SystemExit("%s did not show its first picture" % program)
            time.sleep(0.002)
        shown = time.monotonic() - began
        seen, heard_at = 0, None
        while time.monotonic() - began < shown + MUSIC_SETTLE:
            if heard_at is None:
                seen, heard = first_audible(audio, seen)
                if heard:
                    heard_at = time.monotonic() - began - shown
            time.sleep(0.002)
        rss = peak_rss_kb(proc.pid)
        self.stop(proc)
        return shown, rss, heard_at


def parse_size(text, scale):
    """(width, height, scale) of "WxH" or "WxH@r"."""
    size, _, at = text.partition("@")
    width, height = (int(v) for v in size.split("x"))
    return width, height, float(at) if at else scale


def measure(program, floors, temp, runtime, width, height, scale, runs):
    """The medians of one screen: (start, peak RSS) of the program, and of each floor."""
    xvfb = None
    try:
        xvfb, display = start_xvfb(width, height)
        runner = Runner(Screen(display, width, height), display, temp, runtime, scale)
        for each in (program,) + floors:
            runner.learn(each)
        results = {each: [] for each in (program,) + floors}
        for _ in range(runs):
            for each in (program,) + floors:
                results[each].append(runner.run(each))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    def median(each, field):
        values = [r[field] for r in results[each] if r[field] is not None]
        return statistics.median(values) if values else None

    print("screen %dx%d at scale %g, load average before: %s" %
          (width, height, scale, " ".join(open("/proc/loadavg").read().split()[:3])))
    floor, text_floor = floors
    for name, each in (("program", program), ("floor", floor), ("text floor", text_floor)):
        times = " ".join("%.0f" % (r[0] * 1000) for r in results[each])
        print("%-10s start %6.1f ms (median of %d: %s)  peak RSS %5.1f MB" %
              (name, median(each, 0) * 1000, runs, times, median(each, 1) / 1024))
    print("ratio      %.2f to the floor, %.2f to the text floor" %
          (median(program, 0) / median(floor, 0), median(program, 0) / median(text_floor, 0)))
    heard = median(program, 2)
    print("music    %s" % ("first heard %.0f ms after the first picture (median)" % (heard * 1000)
                           if heard is not None else "not heard"))
    sys.stdout.flush()
    return [tuple(median(each, f) for f in (0, 1)) for each in (program,) + floors]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built program (a release build)")
    parser.add_argument("--runs", type=int, default=9, help="starts of each, taken by turns")
    parser.add_argument("--size", action="append",
                        help="WxH or WxH@scale of the virtual screen; may be given again "
                             "(default 1024x768)")
    parser.add_argument("--scale", type=float, default=1.0,
                        help="QT_SCALE_FACTOR for every size given without one (default 1)")
    args = parser.parse_args()
    screens = [parse_size(text, args.scale) for text in (args.size or ["1024x768"])]
    program = os.path.abspath(args.program)

    temp = tempfile.mkdtemp(prefix="zimbalu-startup-")
    # The user's runtime folder (where the program keeps its single-instance lock) lies in memory,
    # as a desktop session's /run/user/<uid> does.
    runtime = tempfile.mkdtemp(prefix="zimbalu-runtime-",
                               dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    try:
        floors = (build_floor(temp, "floor", FLOOR_SOURCE),
                  build_floor(temp, "textfloor", "#define WITH_TEXT\n" + FLOOR_SOURCE))
        rows = []
        for width, height, scale in screens:
            rows.append(((width, height, scale),
                         measure(program, floors, temp, runtime, width, height, scale, args.runs)))
            print()
        print("%-14s %13s %11s %6s %16s %14s | %10s %6s %11s" % (
            "screen", "program start", "floor start", "ratio", "program peak RSS",
            "floor peak RSS", "text floor", "ratio", "its peak RSS"))
        for (width, height, scale), ((start, rss), (floor_start, floor_rss),
                                     (text_start, text_rss)) in rows:
            name = "%dx%d" % (width, height) + (" @%g" % scale if scale != 1 else "")
            print("%-14s %10.0f ms %8.0f ms %6.2f %13.1f MB %11.1f MB | %7.0f ms %6.2f %8.1f MB" %
                  (name, start * 1000, floor_start * 1000, start / floor_start, rss / 1024,
                   floor_rss / 1024, text_start * 1000, start / text_start, text_rss / 1024))
        print("%d starts of each a screen; load average after: %s" %
              (args.runs, " ".join(open("/proc/loadavg").read().split()[:3])))
    finally:
        shutil.rmtree(temp, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
