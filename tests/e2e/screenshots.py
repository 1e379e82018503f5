#!/usr/bin/env python3
"""Renders the start, painting and done screens at the given sizes into PNG files, by using the
built program on a private virtual screen as a person would (see driver.py); run as root, it
also prints a finished exercise on a PDF printer and renders the printed page.

    screenshots.py --program PATH --build-dir DIR --out DIR [--sizes 800x600,1920x1080]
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
        finish_exercise(s, PATTERN, L.status_top - 5, halfway=lambda: s.save_screenshot_png(
            os.path.join(out, f"painting-{size}.png")))
        s.save_screenshot_png(os.path.join(out, f"done-{size}.png"))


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
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        for size in args.sizes.split(","):
            width, height = (int(v) for v in size.split("x"))
            render(args.program, args.build_dir, width, height, args.out)
            print(f"{size}: start, painting and done screens written to {args.out}")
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
