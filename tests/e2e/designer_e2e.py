#!/usr/bin/env python3
"""End-to-end test of the pattern designer: the built program full-screen on a private Xvfb at
800 x 600, used only through xdotool. A pattern is drawn with swatches, clicks and one fast
drag, saved through the real save dialog under a typed name, checked byte for byte in the
pattern folder, and painted to completion; a continue pattern is saved through the repeat
screen; the first pattern is opened again through the designer's real open dialog.

    designer_e2e.py --program PATH --build-dir DIR [--artifacts DIR]
"""

import argparse
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import driver  # noqa: E402
from driver import EMPTY, Failure, Pattern, Session

W, H = 800, 600
# The design screen at 800 x 600 with 11 x 11 cells: the template from (40, 80), 30-pixel cells;
# the paint box centred in the right half, level with the template's lower edge at 410.
PAINT_BOX = (420, 130)
CURRENT_COLOUR = (420 + 180 - 45, 130 + 90 + 35)
KIND_FRAME_CONTINUE = (420 + 240 + 46, 340 + 37)
BUTTON_Y = H - 95 + 37
NEW, SAVE, OPEN, ESC, OK = 40 + 28, 120 + 32, 200 + 27, W - 155 + 28, W - 80 + 38
DESIGN = W - 200 + 30
# The repeat bar: 289 pixels wide from x 376, 25 high at H - 130; its right arrow.
REPEAT_BAR_RIGHT_ARROW = (376 + 289 - 8, H - 130 + 12)
RECORD_SIZE = 3452


def check(condition, message):
    if not condition:
        raise Failure(message)


def swatch(i, k):
    """Centre of swatch row i, column k, and its colour."""
    j = k % 4
    colour = ((0, 85 * (3 - i), 63 * (4 - j)) if k < 4 else
              (85 * (3 - i), 63 * (4 - j), 0) if k < 8 else (85 * (3 - j), 0, 64 * (3 - i)))
    return (PAINT_BOX[0] + 30 * k + 15, PAINT_BOX[1] + 30 * i + 15), colour


def template_cell(c, r, cell=30):
    return 40 + c * cell + cell // 2, 80 + r * cell + cell // 2


def xdotool(session, *args):
    subprocess.run([driver._tool("xdotool"), *args], env=session.env(), check=True)


def pick_swatch(session, i, k):
    place, colour = swatch(i, k)
    session.click(*place)
    session.park_pointer()
    session.expect(f"swatch {i},{k} chosen", lambda shot: [] if shot.pixel(*CURRENT_COLOUR) == colour
                   else [f"the current colour shows {shot.pixel(*CURRENT_COLOUR)}, not {colour}"])
    return colour


def template_shows(session, cells, what):
    def problems(shot):
        return [f"template cell {cr} is {shot.pixel(*template_cell(*cr))}, not {colour}"
                for cr, colour in cells.items() if shot.pixel(*template_cell(*cr)) != colour]
    session.expect(what, problems)


def design_screen(session):
    place, colour = swatch(0, 0)
    session.expect("the design screen", lambda shot: [] if shot.pixel(*place) == colour
                   else ["the paint box is not shown"])


def dialog_window(session, proc, timeout=30):
    """Waits for a second, smaller top-level window of the program that has the keyboard focus:
    a standard dialog, ready for typing. The program gives a dialog the focus a moment after
    showing it, and keys typed before that would go to the main window; a hint window never
    gets the focus."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        focus = session.focus()
        for window in session.windows(proc):
            if window[3:] != (W, H) and window[0] == focus:
                return window
        time.sleep(0.2)
    raise Failure(f"no dialog with the keyboard focus appeared (windows: {session.windows(proc)},"
                  f" focus: {session.focus()})")


def answer_file_dialog(session, proc, name):
    """Types a file name into the real file dialog and confirms it with Return."""
    dialog_window(session, proc)
    xdotool(session, "type", "--delay", "40", name)
    xdotool(session, "key", "Return")
    deadline = time.monotonic() + 30
    while any(w[3:] != (W, H) for w in session.windows(proc)):
        if time.monotonic() > deadline:
            raise Failure("the file dialog did not close")
        time.sleep(0.2)


def wait_for_file(path, timeout=30):
    deadline = time.monotonic() + timeout
    while not (os.path.exists(path) and os.path.getsize(path) == RECORD_SIZE):
        if time.monotonic() > deadline:
            raise Failure(f"{path} was not written")
        time.sleep(0.2)
    return open(path, "rb").read()


def expected_record(columns, rows, repeat_width, kind, cells):
    blob = bytearray(RECORD_SIZE)
    blob[0:4] = bytes((columns, rows, repeat_width, 0))
    for c in range(41):
        for r in range(21):
            o = 4 + 4 * (21 * c + r)
            blob[o:o + 4] = bytes(cells.get((c, r), EMPTY)) + b"\0"
    blob[3448] = kind
    blob[3449] = 1
    return bytes(blob)


def compare_bytes(actual, expected, name):
    if actual == expected:
        return
    first = next(i for i in range(RECORD_SIZE) if actual[i] != expected[i])
    raise Failure(f"{name}: byte {first} is {actual[first]}, expected {expected[first]} "
                  f"({sum(a != b for a, b in zip(actual, expected))} bytes differ)")


def paint_to_completion_without_print(session, pattern):
    """Every colour taken from the template and its cells painted, by clicks, to the done
    screen."""
    L = session.layout.for_pattern(pattern)
    expected = pattern.solution(pattern.kind)
    for colour, source in pattern.colours().items():
        session.click(*L.template_cell(*source))
        for cell, wanted in sorted(expected.items()):
            if wanted == colour:
                session.click(*L.paint_cell(*cell))
    session.park_pointer()
    session.expect("the done screen", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, expected))


def paint_to_completion(session, pattern):
    """As above, to the done screen with its print button."""
    paint_to_completion_without_print(session, pattern)
    L = session.layout
    session.expect("the print button", lambda shot: [] if session.non_tile_count(
        shot, W // 2 + 100, L.button_top, 52, 50) > 200 else ["no print button"])


def run(session):
    proc = driver.start_program(session)
    folder = os.path.join(session.folder, "Reihen")
    before = set(os.listdir(folder))

    # Draw: two swatches, single clicks and one fast drag across row 6 (one jump of the pointer
    # while the button is held, so the program sees only its two ends).
    session.click(DESIGN, BUTTON_Y)
    session.park_pointer()
    design_screen(session)
    yellow = pick_swatch(session, 0, 4)
    drawn = {}
    for cell in ((0, 0), (2, 0), (4, 4), (10, 10)):
        session.click(*template_cell(*cell))
        drawn[cell] = yellow
    red = pick_swatch(session, 2, 8)
    session.move(*template_cell(0, 6))
    xdotool(session, "mousedown", "1")
    session.move(*template_cell(10, 6))
    xdotool(session, "mouseup", "1")
    drawn.update({(c, 6): red for c in range(11)})
    session.park_pointer()
    template_shows(session, drawn, "the drawing on the template")

    # Save through the real dialog; the file holds exactly the drawing.
    session.click(SAVE, BUTTON_Y)
    answer_file_dialog(session, proc, "entwurf")
    path = os.path.join(folder, "entwurf.mcp")
    compare_bytes(wait_for_file(path), expected_record(11, 11, 0, 1, drawn), "entwurf.mcp")

    # Done leaves the designer with the new pattern, which is then painted to completion.
    session.click(OK, BUTTON_Y)
    session.park_pointer()
    pattern = Pattern(path)
    session.expect("the new pattern as the template",
                   lambda shot: driver.template_problems(session, shot, pattern))
    paint_to_completion(session, pattern)

    # A continue design: the kind frame, a three-column motif, Save leads to the repeat screen;
    # the repeat bar moved one step on; Save there writes 21 columns and that width.
    session.click(DESIGN, BUTTON_Y)
    session.park_pointer()
    design_screen(session)
    session.click(*KIND_FRAME_CONTINUE)
    blue = pick_swatch(session, 2, 0)
    motif = {}
    for c, colour in ((0, blue), (2, blue), (1, red)):
        if c == 1:
            pick_swatch(session, 2, 8)
        for r in range(0, 11, 2):
            session.click(*template_cell(c, r))
            motif[(c, r)] = colour
    session.park_pointer()
    template_shows(session, motif, "the motif")
    session.click(SAVE, BUTTON_Y)
    session.park_pointer()
    # The continue kind's one wide grid of doubled cells, 21 columns of 30 pixels.
    half_cell = (W - 140) // 42
    paint_left = (W - 2 * 21 * half_cell - 60) // 2 + 30

    def preview(width):
        def problems(shot):
            return [f"preview column {c} is {shot.pixel(paint_left + 2 * half_cell * c + 15, 95)}"
                    for c in range(21) if shot.pixel(paint_left + 2 * half_cell * c + half_cell, 95)
                    != motif.get((c % width, 0), EMPTY)]
        return problems
    session.expect("the repeat screen's preview of a three-column motif", preview(3))
    session.click(*REPEAT_BAR_RIGHT_ARROW)
    session.park_pointer()
    session.expect("the preview repeating four columns", preview(4))
    session.click(SAVE, BUTTON_Y)
    answer_file_dialog(session, proc, "borte")
    compare_bytes(wait_for_file(os.path.join(folder, "borte.mwt")),
                  expected_record(21, 11, 4, 3, motif), "borte.mwt")

    # Back to drawing, and out of the designer to painting the continue pattern saved, a new
    # exercise; Abbrechen there leads to the done screen with the design button.
    session.click(ESC, BUTTON_Y)
    session.park_pointer()
    design_screen(session)
    session.click(ESC, BUTTON_Y)
    session.park_pointer()
    session.expect("the painting screen of the continue pattern", lambda shot: (
        [] if shot.pixel(*swatch(0, 0)[0]) != swatch(0, 0)[1] else ["the designer is still shown"])
        + ([] if session.non_tile_count(shot, W - 100, BUTTON_Y - 37, 53, 50) > 200
           else ["no cancel button"]))
    session.click(W - 100 + 26, BUTTON_Y)
    session.park_pointer()
    session.expect("the done screen with the continue pattern", lambda shot: (
        [] if session.non_tile_count(shot, DESIGN - 30, BUTTON_Y - 37, 60, 50) > 200
        else ["no design button"]))

    # The first design opened again through the designer's open dialog.
    session.click(DESIGN, BUTTON_Y)
    session.park_pointer()
    design_screen(session)
    session.click(OPEN, BUTTON_Y)
    answer_file_dialog(session, proc, "entwurf.mcp")
    session.park_pointer()
    template_shows(session, drawn, "the opened design")

    check(set(os.listdir(folder)) - before == {"entwurf.mcp", "borte.mwt"},
          f"the pattern folder holds {sorted(set(os.listdir(folder)) - before)} beside the "
          "starter set")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts", default=None)
    args = parser.parse_args()
    began = time.monotonic()
    try:
        with Session(args.program, args.build_dir, W, H, args.artifacts, "designer") as session:
            run(session)
            for proc in session.programs:
                text = session.output(proc)
                check("runtime error:" not in text and "Sanitizer" not in text,
                      f"a sanitizer reported a fault of the program:\n{text}")
    except Failure as failure:
        print(f"FAILED designer: {failure}", file=sys.stderr)
        return 1
    print(f"passed designer in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
