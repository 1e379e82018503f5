#!/usr/bin/env python3
"""Renders the start, painting and done screens and the designer's design and repeat screens at
the given sizes into PNG files, by using the built program on a private virtual screen as a
person would (see driver.py); with --boxes also the message boxes at 800 x 600; run as root, it
also prints a finished exercise on a PDF printer and renders the printed page.

    screenshots.py --program PATH --build-dir DIR --out DIR [--sizes 800x600,1920x1080]
                   [--boxes SCENE_PROGRAM]

SCENE_PROGRAM is message_box_scene, which shows the boxes of saving a pattern on the real form.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import driver  # noqa: E402
import print_server  # noqa: E402
import printed_page  # noqa: E402
from driver import EMPTY, Failure, Session  # noqa: E402

PATTERN = "Haus.mcp"
# The printed sheets: a finished exercise of an 11 x 11 pattern on the small screen, of a
# 20 x 20 pattern on the wide one.
PRINTED = {"800x600": "Segelboot.msp", "1920x1080": "Schmetterling.mcp"}


def finish_exercise(s, name, below, halfway=None):
    """From the start screen: opens the pattern, starts its exercise in its stored kind and
    paints it to the end; halfway() is called when all colours but the last are painted.
    Returns the pattern and the finished painting."""
    L = s.layout
    pattern = driver.open_pattern(s, name, below)
    P = L.for_pattern(pattern)
    s.click(*L.chooser_done())
    s.park_pointer()
    s.expect("the kind bar", lambda shot: driver.paint_grid_problems(
        s, shot, pattern, pattern.solution(pattern.kind), below))
    s.click(*L.chooser_done())
    s.park_pointer()
    s.expect("the painting screen", lambda shot: driver.paint_grid_problems(
        s, shot, pattern, {}, below))

    expected = pattern.solution(pattern.kind)
    colours = list(pattern.colours().items())
    painted = {}
    for number, (colour, source) in enumerate(colours):
        if number == len(colours) - 1 and halfway:
            s.park_pointer()
            s.expect("half of the painting", lambda shot: driver.paint_grid_problems(
                s, shot, pattern, painted, below))
            halfway()
        s.click(*P.template_cell(*source))
        for cell, wanted in sorted(expected.items(), key=lambda i: (i[0][1], i[0][0])):
            if wanted == colour and wanted != EMPTY:
                s.click(*P.paint_cell(*cell))
                painted[cell] = colour
    s.park_pointer()
    s.expect("the done screen", lambda shot: driver.paint_grid_problems(
        s, shot, pattern, expected, below) + ([] if s.non_tile_count(
            shot, L.W // 2 + 100, L.button_top, 52, 50) > 200 else ["no print button"]))
    return pattern, expected


def render(program, build_dir, width, height, out):
    size = f"{width}x{height}"
    with Session(program, build_dir, width, height, artifacts=out, name=f"failed-{size}") as s:
        L = s.layout
        driver.start_program(s)
        s.park_pointer()
        s.save_screenshot_png(os.path.join(out, f"start-{size}.png"))
        # On wide screens the grids can reach below the status band; only what lies above it
        # is waited for. The painting screen is kept half done: all colours but the last one.
        # Its seconds counter runs, so that screen never stops changing.
        finish_exercise(s, PATTERN, L.status_top - 5, halfway=lambda: s.save_screenshot_png(
            os.path.join(out, f"painting-{size}.png"), settled=False))
        s.save_screenshot_png(os.path.join(out, f"done-{size}.png"))
        render_designer(s, out, size)


# A small boat drawn in the designer: (column, row, swatch row, swatch column) of each cell.
BOAT = ([(5, r, 2, 8) for r in range(1, 6)] + [(6, r, 0, 5) for r in range(2, 5)] +
        [(7, 3, 0, 5), (7, 4, 0, 5), (8, 4, 0, 5)] +
        [(c, 6, 1, 7) for c in range(2, 9)] + [(c, 7, 1, 7) for c in range(3, 8)] +
        [(c, 8, 0, 1) for c in range(0, 11)] + [(c, 9, 1, 0) for c in range(0, 11)])


def render_designer(s, out, size):
    """The design screen with a drawing on it, then the repeat screen of it as a continue
    pattern."""
    L = s.layout
    cell = min((L.W - 140) // 22, (L.H - 165 - L.grid_top) // 11)
    template_left = (L.W - 2 * 11 * cell - 60) // 2
    bottom = L.grid_top + 11 * cell
    box_left, box_top = L.W // 2 + (L.W // 2 - 360) // 2, bottom - 280
    s.click(L.W - 200 + 30, L.button_top + 37)
    s.park_pointer()
    s.expect("the design screen", lambda shot: [] if shot.pixel(box_left + 15, box_top + 15)
             == (0, 255, 252) else ["no paint box"])
    chosen = None
    for c, r, i, k in BOAT:
        if (i, k) != chosen:
            s.click(box_left + 30 * k + 15, box_top + 30 * i + 15)
            chosen = (i, k)
        s.click(template_left + c * cell + cell // 2, L.grid_top + r * cell + cell // 2)
    s.park_pointer()
    s.expect("the drawing", lambda shot: [] if shot.pixel(
        template_left + 5 * cell + cell // 2, L.grid_top + cell + cell // 2) == (255, 0, 64)
        else ["the mast is not drawn"])
    s.save_screenshot_png(os.path.join(out, f"design-{size}.png"))

    s.click(box_left + 240 + 46, bottom - 70 + 37)  # the continue kind's frame
    s.click(120 + 32, L.button_top + 37)  # Speichern leads to the repeat screen
    s.park_pointer()
    s.expect("the repeat screen", lambda shot: [] if s.non_tile_count(
        shot, 376, L.H - 130, 289, 25) > 1000 else ["no repeat bar"])
    s.save_screenshot_png(os.path.join(out, f"repeat-{size}.png"))


def wait_for_box(session, proc):
    """The program's message box on the screen, once it shows the boxes' face."""
    _, bx, by, bw, _ = driver.wait_for_box(session, proc)
    session.park_pointer()
    session.expect("the message box", lambda shot: [] if shot.pixel(
        bx + bw // 2, by + 4) == driver.BOX_FACE else ["the box is not drawn yet"])


def render_boxes(program, build_dir, scene_program, out):
    """The quit question and the read error from the program itself, the boxes of saving a
    pattern from message_box_scene."""
    width, height = 800, 600
    with Session(program, build_dir, width, height, artifacts=out, name="failed-box-quit") as s:
        proc = driver.start_program(s)
        s.click(s.layout.end_left + 27, s.layout.button_top + 25)
        wait_for_box(s, proc)
        s.save_screenshot_png(os.path.join(out, "box-quit-800x600.png"))

    with Session(program, build_dir, width, height, artifacts=out, name="failed-box-read") as s:
        broken = "Kaputt.mcp"
        with open(os.path.join(s.folder, "Reihen", broken), "wb") as short:
            short.write(b"\x0b" * 100)  # far shorter than a pattern record
        proc = driver.start_program(s)
        s.click(*s.layout.open_button())
        s.park_pointer()
        s.expect("the chooser's file list", lambda shot: [] if driver.list_shown(s, shot)
                 else ["the file list is not shown"])
        s.click(*s.layout.list_line(driver.pattern_index(os.path.join(s.folder, "Reihen"), broken)))
        wait_for_box(s, proc)
        s.save_screenshot_png(os.path.join(out, "box-read-error-800x600.png"))

    for scene in ("write-error", "overwrite", "unsaved"):
        with Session(program, build_dir, width, height, artifacts=out,
                     name=f"failed-box-{scene}") as s:
            log = open(os.path.join(s.temp, "scene.log"), "wb")
            proc = subprocess.Popen([scene_program, s.folder, scene], cwd=s.folder, env=s.env(),
                                    stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
            proc.log_path = log.name
            s.programs.append(proc)
            wait_for_box(s, proc)
            s.save_screenshot_png(os.path.join(out, f"box-{scene}-800x600.png"))


def render_printed(program, build_dir, width, height, name, out):
    """Finishes the pattern's exercise and prints it on the PDF printer of a private print
    system (see print_server.py), then turns the page into printed-<size>.png."""
    size = f"{width}x{height}"
    with print_server.PrintServer() as server, Session(
            program, build_dir, width, height, artifacts=out, name=f"failed-printed-{size}") as s:
        s.extra_env.update(server.env())
        s.run_programs_as("nobody")
        L = s.layout
        driver.start_program(s)
        pattern, expected = finish_exercise(s, name, L.status_top - 5)
        s.click(L.W // 2 + 100 + 26, L.button_top + 25)
        s.park_pointer()
        pdf = server.wait_for_pdf(timeout=120)
        problems = printed_page.check_sheet(printed_page.render(pdf), pattern, expected,
                                            L.for_pattern(pattern).cell)
        if problems:
            raise Failure(f"the printed sheet of {name}: " + "; ".join(problems[:8]))
        prefix = os.path.join(out, f"printed-{size}")
        subprocess.run(["pdftoppm", "-q", "-png", "-r", "100", "-singlefile", pdf, prefix],
                       check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--sizes", default="800x600,1920x1080")
    parser.add_argument("--boxes", default=None, metavar="SCENE_PROGRAM")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        if args.boxes:
            render_boxes(args.program, args.build_dir, os.path.abspath(args.boxes), args.out)
            print(f"800x600: the message boxes written to {args.out}")
        for size in args.sizes.split(","):
            width, height = (int(v) for v in size.split("x"))
            render(args.program, args.build_dir, width, height, args.out)
            print(f"{size}: start, painting, done, design and repeat screens written to {args.out}")
            if size not in PRINTED:
                continue
            if os.geteuid() != 0:
                print(f"{size}: no printed sheet: printing starts a CUPS server, which needs root")
                continue
            render_printed(args.program, args.build_dir, width, height, PRINTED[size], args.out)
            print(f"{size}: the printed sheet of {PRINTED[size]} written to {args.out}")
    except (Failure, print_server.PrintServerError) as failure:
        print(f"screenshots failed: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
