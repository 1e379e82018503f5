#!/usr/bin/env python3
"""End-to-end test of the whole road by keyboard: the built program full-screen on a private Xvfb
at 800 x 600, used through `xdotool key` and `xdotool type` alone, with no pointer event at all.

- The child: Öffnen, a pattern chosen in the list with the arrow keys, Fertig, the mirrored kind
  chosen among the kind pictures, Fertig; every colour taken from the template and every cell
  painted with the arrows and Space until the done screen; "Noch einmal".
- The teacher: Entwerfen, two colours from the swatches, cells drawn with the arrows and Space,
  Speichern through the real save dialog (the name typed, Return); the file is checked byte for
  byte.

Each step is checked on screenshots, the focus frame among them.

    keys_e2e.py --program PATH --build-dir DIR [--artifacts DIR]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import designer_e2e as d  # noqa: E402
import driver  # noqa: E402
from driver import EMPTY, MIRROR, Failure, Pattern, Session  # noqa: E402

W, H = d.W, d.H
YELLOW = (255, 255, 0)
RED, BLUE = (200, 20, 20), (20, 20, 200)
# A small pattern of two colours, named to come first in the chooser's list.
ART = ["..r..", ".rrr.", "bbbbb", "b.b.b", "bbbbb"]
PATTERN_NAME = "0-tasten.mcp"


def keys(session, *names):
    d.xdotool(session, "key", "--delay", "30", *names)


def yellow_around(shot, x, y, w, h, margin=8):
    """How many pixels of the frame's yellow lie in the band just outside a rectangle."""
    count = 0
    for yy in range(max(y - margin, 0), min(y + h + margin, shot.height)):
        for xx in range(max(x - margin, 0), min(x + w + margin, shot.width)):
            inside = x <= xx < x + w and y <= yy < y + h
            if not inside and shot.pixel(xx, yy) == YELLOW:
                count += 1
    return count


def framed(session, what, x, y, w, h):
    """Waits until the focus frame surrounds the rectangle."""
    session.expect(f"the focus frame around {what}", lambda shot: [] if yellow_around(
        shot, x, y, w, h) > 2 * (w + h) else [f"no frame around {what}"])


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


def child_road(session, proc):
    L = session.layout
    folder = os.path.join(session.folder, "Reihen")
    pattern = Pattern(os.path.join(folder, PATTERN_NAME))
    P = L.for_pattern(pattern)

    # Start screen: Sound, Öffnen, Entwerfen, Ende, the painting grid. Tab twice: Öffnen.
    keys(session, "Tab", "Tab")
    open_x, open_y = L.open_button()
    framed(session, "Öffnen", open_x - 27, open_y - 37, 54, 50)
    keys(session, "Return")
    session.expect("the chooser's file list", lambda s: [] if driver.list_shown(session, s)
                   else ["the file list is not shown"])

    # The chooser's last place is its list; Down selects the first entry, which is previewed.
    keys(session, "shift+Tab")
    index = driver.pattern_index(folder, PATTERN_NAME)
    keys(session, *["Down"] * (index + 1))
    session.expect("the pattern previewed on the template",
                   lambda shot: driver.template_problems(session, shot, pattern))

    # From the list round to Fertig (Sound, Abbruch, Fertig), into the kind step.
    keys(session, "Tab", "Tab", "Tab", "Return")
    # The kind step: after Fertig come the kind pictures, whose cursor stands on the pattern's
    # kind (Nachmalen); Right chooses Spiegeln and previews it.
    keys(session, "Tab", "Right")
    mirrored = pattern.solution(MIRROR)
    session.expect("the mirrored preview", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, mirrored))
    framed(session, "Spiegeln", *L.kind_frame(MIRROR))
    keys(session, "shift+Tab", "Return")

    # Painting: from no focus, Shift+Tab reaches the painting grid, then the template.
    session.expect("the painting screen", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, {}))
    keys(session, "shift+Tab", "shift+Tab")
    framed(session, "the template", P.template_left, P.grid_top, 5 * P.cell, 5 * P.cell)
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
        session, shot, pattern, mirrored) + ([] if session.non_tile_count(
            shot, W // 2 + 100, L.button_top, 52, 50) > 200 else ["no print button"]))
    shot = session.settled_screenshot()
    cell_x, cell_y = P.paint_cell(painting.c, painting.r)
    if yellow_around(shot, cell_x - P.cell // 2, cell_y - P.cell // 2, P.cell, P.cell) == 0:
        raise Failure("the painting grid's cursor is not shown on the done screen")

    # The done screen: Sound, then "Noch einmal"; the painting begins again, empty.
    keys(session, "Tab", "Tab", "Return")
    session.expect("an empty painting after Noch einmal", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, {}))
    # The focus stays on the same button, "Abbrechen" now, which leads to the done screen again.
    framed(session, "Abbrechen", W - 100, L.button_top, 75, 75)
    keys(session, "Return")


def teacher_road(session, proc):
    folder = os.path.join(session.folder, "Reihen")
    # The done screen's buttons from the left: Sound, Noch einmal, Öffnen, the kind, Entwerfen.
    keys(session, "Tab", "Tab", "Tab")
    framed(session, "Entwerfen", d.DESIGN - 30, d.BUTTON_Y - 37, 60, 50)
    keys(session, "Return")
    d.design_screen(session)

    # From no focus, backwards: the size bar, the pipette, the colour dialog, the crossed box,
    # the swatches. The swatch cursor starts on the first; Return takes the one it reached.
    keys(session, *["shift+Tab"] * 5)
    keys(session, "Right", "Right", "Right", "Right", "Return")
    _, yellow = d.swatch(0, 4)
    session.expect("the yellow swatch taken", lambda shot: [] if shot.pixel(
        *d.CURRENT_COLOUR) == yellow else [f"the current colour is {shot.pixel(*d.CURRENT_COLOUR)}"])
    framed(session, "the swatch", d.PAINT_BOX[0] + 120, d.PAINT_BOX[1], 30, 30)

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
    framed(session, "Nachmalen", 420, 340, 92, 74)

    # Speichern: back from the kind pictures past the template, Fertig, Abbruch, Drucken,
    # Öffnen; the real save dialog takes the typed name and Return.
    keys(session, *["shift+Tab"] * 6)
    framed(session, "Speichern", d.SAVE - 32, d.BUTTON_Y - 37, 64, 50)
    keys(session, "Return")
    d.answer_file_dialog(session, proc, "tasten")
    path = os.path.join(folder, "tasten.mcp")
    d.compare_bytes(d.wait_for_file(path), d.expected_record(5, 5, 0, 1, drawn), "tasten.mcp")


def run(session):
    folder = os.path.join(session.folder, "Reihen")
    cells = {(c, r): {"r": RED, "b": BLUE}[ch]
             for r, row in enumerate(ART) for c, ch in enumerate(row) if ch != "."}
    with open(os.path.join(folder, PATTERN_NAME), "wb") as out:
        out.write(d.expected_record(5, 5, 0, 1, cells))
    proc = start(session)
    before = session.pointer()
    child_road(session, proc)
    teacher_road(session, proc)
    d.check(session.pointer() == before, "the pointer moved")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts", default=None)
    args = parser.parse_args()
    began = time.monotonic()
    try:
        with Session(args.program, args.build_dir, W, H, args.artifacts, "keys") as session:
            run(session)
            for proc in session.programs:
                text = session.output(proc)
                d.check("runtime error:" not in text and "Sanitizer" not in text,
                        f"a sanitizer reported a fault of the program:\n{text}")
    except Failure as failure:
        print(f"FAILED keys: {failure}", file=sys.stderr)
        return 1
    print(f"passed keys in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
