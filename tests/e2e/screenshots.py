#!/usr/bin/env python3
"""Renders the start, painting and done screens at the given sizes into PNG files, by using the
built program on a private virtual screen as a person would (see driver.py).

    screenshots.py --program PATH --build-dir DIR --out DIR [--sizes 800x600,1920x1080]
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import driver  # noqa: E402
from driver import EMPTY, Failure, Session

PATTERN = "Haus.mcp"


def render(program, build_dir, width, height, out):
    size = f"{width}x{height}"
    with Session(program, build_dir, width, height, artifacts=out, name=f"failed-{size}") as s:
        L = s.layout
        driver.start_program(s)
        s.park_pointer()
        s.save_screenshot_png(os.path.join(out, f"start-{size}.png"))

        # On wide screens the grids can reach below the status band; only what lies above it
        # is waited for.
        below = L.status_top - 5
        pattern = driver.open_pattern(s, PATTERN, below)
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
            if number == len(colours) - 1:
                # The painting screen half done: all colours but the last one.
                s.park_pointer()
                s.expect("half of the painting", lambda shot: driver.paint_grid_problems(
                    s, shot, pattern, painted, below))
                s.save_screenshot_png(os.path.join(out, f"painting-{size}.png"))
            s.click(*P.template_cell(*source))
            for cell, wanted in sorted(expected.items(), key=lambda i: (i[0][1], i[0][0])):
                if wanted == colour and wanted != EMPTY:
                    s.click(*P.paint_cell(*cell))
                    painted[cell] = colour
        s.park_pointer()
        s.expect("the done screen", lambda shot: driver.paint_grid_problems(
            s, shot, pattern, expected, below) + ([] if s.non_tile_count(
                shot, L.W // 2 + 100, L.button_top, 52, 50) > 200 else ["no print button"]))
        s.save_screenshot_png(os.path.join(out, f"done-{size}.png"))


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
    except Failure as failure:
        print(f"screenshots failed: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
