#!/usr/bin/env python3
"""End-to-end test of the whole road by keyboard: the built program full-screen on a private Xvfb,
used through `xdotool key` and `xdotool type` alone, with no pointer event at all.

- The child's short road, counted: from the start screen to the exercise screen of the third
  pattern of the list as a mirror exercise in at most 8 key presses, the first Tab included.
  Once a key was used the frame stays, and every new screen shows it at once on its main thing:
  Öffnen, the chooser's list with the first name selected, the pattern's kind, Fertig once a kind
  is chosen, the template's cell when the exercise starts, "Noch einmal" on the done screen. Each
  is checked on a screenshot taken before the next key.
- The exercise painted to the done screen with the arrows and Space; one key too many there
  leaves the finished sheet; "Noch einmal", reached on purpose, begins again.
- The teacher (at 800 x 600): Entwerfen, the frame on the first swatch; two colours from the
  swatches, cells drawn with the arrows and Space, Speichern through the real save dialog (the
  name typed, Return); the file is checked byte for byte.

    keys_e2e.py --program PATH --build-dir DIR [--size WxH] [--artifacts DIR]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import designer_e2e as d  # noqa: E402
import driver  # noqa: E402
from driver import COPY, EMPTY, MIRROR, Failure, Pattern, Session  # noqa: E402

YELLOW = (255, 255, 0)
RED, BLUE = (200, 20, 20), (20, 20, 200)
# Three small patterns of two colours, named to come first in the chooser's list; the child
# paints the third.
ARTS = {"0-a.mcp": ["r...b", ".r.b.", "..r..", ".b.r.", "b...r"],
        "0-b.mcp": ["rrrrr", "b...b", "b...b", "b...b", "rrrrr"],
        "0-c.mcp": ["..r..", ".rrr.", "bbbbb", "b.b.b", "bbbbb"]}
THIRD = "0-c.mcp"
MOST_PRESSES = 8


def keys(session, *names):
    d.xdotool(session, "key", "--delay", "30", *names)


class Road:
    """Key presses, counted."""

    def __init__(self, session):
        self.session, self.presses = session, 0

    def press(self, *names):
        keys(self.session, *names)
        self.presses += len(names)


def framed(session, what, rect):
    """Waits until the focus frame surrounds the rectangle."""
    session.expect(f"the focus frame around {what}",
                   lambda shot: driver.framed_problems(shot, what, rect))


def start(session):
    """The program started; the pointer stays where the virtual screen put it."""
    proc = session.start()
    driver.wait_for_window(session, proc)
    session.expect("start screen", driver.start_screen_ready(session), timeout=60)
    return proc


class Cursor:
    """The cell a grid's cursor stands on, as the test moved it."""

    def __init__(self):
        self.c, self.r = 0, 0

    def home(self, session, rows):
        """To the top-left cell from wherever the cursor was left: Home, then Up to the top."""
        keys(session, "Home", *["Up"] * rows)
        self.c, self.r = 0, 0

    def to(self, session, c, r):
        moves = (["Right"] * (c - self.c) + ["Left"] * (self.c - c) +
                 ["Down"] * (r - self.r) + ["Up"] * (self.r - r))
        if moves:
            keys(session, *moves)
        self.c, self.r = c, r


def short_road(session):
    """Start screen to the mirror exercise of the list's third pattern; returns the pattern."""
    L = session.layout
    folder = os.path.join(session.folder, "Reihen")
    pattern = Pattern(os.path.join(folder, THIRD))
    P = L.for_pattern(pattern)
    road = Road(session)

    # The first key shows the frame on Öffnen.
    road.press("Tab")
    framed(session, "Öffnen", L.open_button_rect())
    road.press("Return")
    framed(session, "the chooser's list", L.list_area())
    first = Pattern(os.path.join(folder, "0-a.mcp"))
    session.expect("the first name selected and shown",
                   lambda shot: driver.template_problems(session, shot, first))
    road.press("Down", "Down")
    session.expect("the third pattern previewed on the template",
                   lambda shot: driver.template_problems(session, shot, pattern))
    road.press("Return")
    # The kind step: the frame on the pattern's own kind; Right chooses Spiegeln.
    framed(session, "the pattern's kind, Nachmalen", L.kind_frame(COPY))
    road.press("Right")
    mirrored = pattern.solution(MIRROR)
    session.expect("the mirrored preview", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, mirrored))
    framed(session, "Spiegeln", L.kind_frame(MIRROR))
    # Enter on the kind makes the choice: the frame goes on to Fertig.
    road.press("Return")
    framed(session, "Fertig", L.chooser_done_rect())
    road.press("Return")
    session.expect("the painting screen", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, {}))
    framed(session, "the template's first cell", P.template_cell_rect(0, 0))
    d.check(road.presses <= MOST_PRESSES,
            f"the road took {road.presses} key presses, more than {MOST_PRESSES}")
    print(f"the road to the mirror exercise of the third pattern: {road.presses} key presses")
    return pattern


def paint_by_keys(session, pattern):
    """Every colour taken from the template and its cells painted, with the arrows and Space;
    the done screen then has the frame on "Noch einmal"."""
    L = session.layout
    P = L.for_pattern(pattern)
    mirrored = pattern.solution(MIRROR)
    template, painting = Cursor(), Cursor()
    on_template = True
    for colour, source in pattern.colours().items():
        if not on_template:
            keys(session, "shift+Tab")
        template.to(session, *source)
        keys(session, "Return")
        keys(session, "Tab")
        on_template = False
        for cell, wanted in sorted(mirrored.items(), key=lambda item: (item[0][1], item[0][0])):
            if wanted == colour:
                painting.to(session, *cell)
                keys(session, "space")
    session.expect("the done screen", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, mirrored))
    framed(session, "Noch einmal", L.done_again_rect())

    # One key too many: the finished sheet stays, and so does the frame.
    keys(session, "space", "Return")
    time.sleep(0.5)
    session.expect("the finished sheet after Space and Enter", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, mirrored) + driver.framed_problems(shot, "Noch einmal",
                                                                   L.done_again_rect()))
    # Moved away and back on purpose, "Noch einmal" begins again: an empty painting, the frame
    # on the template.
    keys(session, "Tab", "shift+Tab", "Return")
    session.expect("an empty painting after Noch einmal", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, {}))
    framed(session, "the template's first cell", P.template_cell_rect(0, 0))


def teacher_road(session, proc):
    folder = os.path.join(session.folder, "Reihen")
    # From the template back to the painting screen's last button, Abbrechen, which leads to the
    # done screen with the frame on "Noch einmal"; then Öffnen, the kind, Entwerfen.
    keys(session, "shift+Tab", "Return")
    framed(session, "Noch einmal", session.layout.done_again_rect())
    keys(session, "Tab", "Tab", "Tab")
    framed(session, "Entwerfen", (d.DESIGN - 30, d.BUTTON_Y - 37, 72, 75))
    keys(session, "Return")
    d.design_screen(session)

    # The designer has the frame on its first swatch; Return takes the one the arrows reached.
    framed(session, "the first swatch", (d.PAINT_BOX[0], d.PAINT_BOX[1], 30, 30))
    keys(session, "Right", "Right", "Right", "Right", "Return")
    _, yellow = d.swatch(0, 4)
    session.expect("the yellow swatch taken", lambda shot: [] if shot.pixel(
        *d.CURRENT_COLOUR) == yellow else [f"the current colour is {shot.pixel(*d.CURRENT_COLOUR)}"])
    framed(session, "the swatch", (d.PAINT_BOX[0] + 120, d.PAINT_BOX[1], 30, 30))

    # Back past the kind pictures to the template, a grid of the pattern's 5 x 5 cells; Space
    # draws the cell the cursor is on.
    keys(session, "shift+Tab", "shift+Tab")
    # The template's cursor stands where the exercise left it.
    cursor = Cursor()
    cursor.home(session, 5)
    drawn = {}
    for cell in ((0, 0), (2, 0), (3, 1), (4, 4)):
        cursor.to(session, *cell)
        keys(session, "space")
        drawn[cell] = yellow
    keys(session, "Tab", "Tab")
    keys(session, "Down", "Down", "Right", "Right", "Right", "Right", "Return")
    _, red = d.swatch(2, 8)
    keys(session, "shift+Tab", "shift+Tab")
    cursor.to(session, 0, 2)
    keys(session, "space")
    for c in range(1, 5):
        keys(session, "Right", "space")
    drawn.update({(c, 2): red for c in range(5)})
    # The kind pictures: the design took the exercise's kind (Spiegeln); Left is Nachmalen.
    keys(session, "Tab", "Left")
    cell = 66  # (800 - 140) / 10: five columns beside the column on the right

    def drawing_problems(shot):
        return [f"template cell {cr} is {shot.pixel(*d.template_cell(*cr, cell))}, not {colour}"
                for cr, colour in ((cr, drawn.get(cr, EMPTY)) for cr in
                                   ((c, r) for c in range(5) for r in range(5)))
                if shot.pixel(*d.template_cell(*cr, cell)) != colour]
    session.expect("the drawing on the template", drawing_problems)
    framed(session, "Nachmalen", (420, 340, 92, 74))

    # Speichern: back from the kind pictures past the template, Fertig, Abbruch, Drucken,
    # Öffnen; the real save dialog takes the typed name and Return.
    keys(session, *["shift+Tab"] * 6)
    framed(session, "Speichern", (d.SAVE - 32, d.BUTTON_Y - 37, 65, 75))
    keys(session, "Return")
    d.answer_file_dialog(session, proc, "tasten")
    path = os.path.join(folder, "tasten.mcp")
    d.compare_bytes(d.wait_for_file(path), d.expected_record(5, 5, 0, 1, drawn), "tasten.mcp")


def run(session):
    folder = os.path.join(session.folder, "Reihen")
    for name, art in ARTS.items():
        cells = {(c, r): {"r": RED, "b": BLUE}[ch]
                 for r, row in enumerate(art) for c, ch in enumerate(row) if ch != "."}
        with open(os.path.join(folder, name), "wb") as out:
            out.write(d.expected_record(5, 5, 0, 1, cells))
    proc = start(session)
    before = session.pointer()
    pattern = short_road(session)
    paint_by_keys(session, pattern)
    # The designer's places are known at 800 x 600.
    if (session.W, session.H) == (d.W, d.H):
        teacher_road(session, proc)
    d.check(session.pointer() == before, "the pointer moved")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--size", default="800x600")
    parser.add_argument("--artifacts", default=None)
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    began = time.monotonic()
    try:
        with Session(args.program, args.build_dir, width, height, args.artifacts,
                     f"keys-{args.size}") as session:
            run(session)
            for proc in session.programs:
                text = session.output(proc)
                d.check("runtime error:" not in text and "Sanitizer" not in text,
                        f"a sanitizer reported a fault of the program:\n{text}")
    except Failure as failure:
        print(f"FAILED keys {args.size}: {failure}", file=sys.stderr)
        return 1
    print(f"passed keys {args.size} in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
