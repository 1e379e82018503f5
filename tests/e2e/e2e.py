#!/usr/bin/env python3
"""End-to-end tests: the built program in a real full-screen window on a private Xvfb, used
only through real clicks, checked through screenshots.

    e2e.py TEST --program PATH --build-dir DIR [--size WxH] [--artifacts DIR]

TEST is one of: smoke, no-display, road, cancel-chooser, cancel-kind-step, print,
special-files. A test that cannot run here says why and ends with exit code 77.
"""

import argparse
import os
import signal
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import driver  # noqa: E402
import print_server  # noqa: E402
import printed_page  # noqa: E402
from driver import EMPTY, MIRROR, Failure, Session, list_shown, masks  # noqa: E402

ROAD_PATTERN = "Haus.mcp"  # stored as a copy pattern; the road paints it mirrored


SKIPPED = 77  # CTest's code for a test that could not run here


def check(condition, message):
    if not condition:
        raise Failure(message)


# ----------------------------------------------------------------------------------------------
# Where the start screen shows nothing but the background


def background_points(layout):
    """Sample points of the start screen's margins and corners, every few pixels."""
    W, H = layout.W, layout.H
    top_band = layout.grid_top - 55  # above the title and the painting sheet's upper band
    right_margin = W - (layout.paint_left + 11 * layout.cell + 30)  # right of the sheet
    points = set()
    for x in range(0, W, 5):
        points.update((x, y) for y in range(0, top_band, 6))
        points.update((x, y) for y in range(H - 14, H, 4))
    for y in range(0, H, 5):
        points.update((x, y) for x in range(0, 34, 4))
        points.update((x, y) for x in range(W - right_margin + 1, W, 3))
    points.update(((0, 0), (W - 1, 0), (0, H - 1), (W - 1, H - 1)))
    return sorted(points)


# ----------------------------------------------------------------------------------------------
# Tests


def test_smoke(session):
    """The start screen fills the whole screen over the tiled background; a second start shows
    its message and ends while the first keeps running."""
    L = session.layout
    first = driver.start_program(session)
    windows = session.windows(first)
    check(any(w[1:] == (0, 0, L.W, L.H) for w in windows),
          f"no window covers the whole {L.W}x{L.H} screen: {windows}")
    points = background_points(L)
    check(len(points) > 1000, "too few background points")
    session.expect("background of the start screen",
                   lambda shot: session.background_problems(shot, points))
    # The whole screen is compared with this one later: it must be the finished one.
    before = session.settled_screenshot()

    second = session.start()
    boxes = driver.wait_for_window(session, second, timeout=60)
    check(len(boxes) == 1, f"the second start shows {len(boxes)} windows: {boxes}")
    _, _, _, bw, bh = boxes[0]
    # The box's text is as large as the status line's, so the box may be wider than half the screen.
    check(bw < 3 * L.W // 4 and bh < L.H // 2,
          f"the second start's window is no message box: {boxes[0]}")
    session.park_pointer()
    shot = session.expect("the second start's message", lambda s: message_box_problems(s, boxes[0]))
    check(first.poll() is None, "the first program ended when the second was started")

    # The box's only button lies in its lower part, below the text.
    bl, bt, br, bb = button_bounds(shot, boxes[0])
    session.click((bl + br) // 2, (bt + bb) // 2)
    code = session.wait_exit(second, 30)
    check(code == 0, f"the second start ended with exit code {code}:\n{session.output(second)}")

    session.park_pointer()
    session.expect("the first program's screen after the second start",
                   lambda s: [] if s.data == before.data else ["the screen differs from before"])
    check(first.poll() is None, "the first program ended")
    check(any(w[1:] == (0, 0, L.W, L.H) for w in session.windows(first)),
          "the first program's window is gone")


def message_box_problems(shot, box):
    _, bx, by, bw, bh = box
    face = shot.pixel(bx + bw // 2, by + 3)
    dark_rows = [y for y in range(by, by + bh)
                 if any(max(shot.pixel(x, y)) < 90 for x in range(bx, bx + bw))]
    # Two lines of text with a blank line between them, and the button below.
    bands, last = 0, None
    for y in dark_rows:
        if last is None or y > last + 1:
            bands += 1
        last = y
    problems = []
    if bands < 3:
        problems.append(f"the box shows {bands} bands of text, not two lines and a button")
    if face != driver.BOX_FACE:
        problems.append(f"the box's face is {face}, not the program's {driver.BOX_FACE}")
    return problems


def button_bounds(shot, box):
    """The bounding box of what differs from the box's face in its lower third."""
    _, bx, by, bw, bh = box
    face = shot.pixel(bx + bw // 2, by + 3)
    xs, ys = [], []
    for y in range(by + 2 * bh // 3, by + bh - 2):
        for x in range(bx + 2, bx + bw - 2):
            if shot.pixel(x, y) != face:
                xs.append(x)
                ys.append(y)
    check(xs, "no button in the message box")
    return min(xs), min(ys), max(xs), max(ys)


def test_no_display(session):
    """Without any display the program says so in one line and ends with an error code."""
    proc = session.start(with_display=False)
    code = session.wait_exit(proc, 60)
    text = session.output(proc)
    lines = [line for line in text.splitlines() if line.strip()]
    check(code > 0, f"exit code {code} without a display (a crash or success)")
    check(len(lines) == 1, f"{len(lines)} lines printed without a display:\n{text}")


def number_reader(singles, ten):
    """Reads a counter from the right counter's images of 0..9 and 10, learnt while painting.
    Two-digit numbers are put together from single digits at the place where the "0" of "10"
    stands; the number whose image differs least from the counter's is the one shown."""
    def shifted(mask, dx):
        return {(x + dx, y) for x, y in mask}

    dx = min(range(4, 20), key=lambda d: len((singles[1] | shifted(singles[0], d)) ^ ten))
    images = {n: frozenset(singles[n] if n < 10 else
                           singles[n // 10] | shifted(singles[n % 10], dx)) for n in range(100)}

    def read(mask):
        return min(images, key=lambda n: len(images[n] ^ mask))
    return read


def test_road(session):
    """Open a starter pattern, choose the mirror kind, paint it to the end with one wrong click,
    and see the counters and the done screen. Returns the program, the pattern and the finished
    painting."""
    L = session.layout
    proc = driver.start_program(session)
    start = session.settled_screenshot()

    pattern = driver.open_pattern(session, ROAD_PATTERN)
    P = L.for_pattern(pattern)
    check(pattern.kind != MIRROR, "the road's pattern must not be stored as a mirror pattern")

    # Done in the chooser: the kind bar, with the stored kind's result in the painting grid.
    session.click(*L.chooser_done())
    session.park_pointer()

    def kind_bar(shot):
        wrong = driver.paint_grid_problems(session, shot, pattern, pattern.solution(pattern.kind))
        for k in range(1, 7):
            if session.non_tile_count(shot, L.kind_bar_left(k), L.button_top, 92, 50) < 200:
                wrong.append(f"kind icon {k} is not drawn at x {L.kind_bar_left(k)}")
        if list_shown(session, shot):
            wrong.append("the file list is still shown")
        return wrong
    session.expect("the kind bar", kind_bar)

    driver.choose_kind(session, pattern, MIRROR)
    expected = pattern.solution(MIRROR)
    check(expected != pattern.solution(pattern.kind), "mirroring does not change the pattern")

    # Done on the kind bar: the painting screen, its grid empty, the counters at 0.
    session.click(*L.chooser_done())
    session.park_pointer()

    def painting_screen(shot):
        wrong = driver.paint_grid_problems(session, shot, pattern, {})
        wrong += driver.template_problems(session, shot, pattern)
        wrong += driver.counter_box_problems(session, shot)
        if session.non_tile_count(shot, L.end_left, L.button_top, 53, 50) < 200:
            wrong.append("no cancel button at the end button's place")
        return wrong
    painting = session.expect("the painting screen", painting_screen)
    zero = masks(session, painting)
    check(zero["right"] and zero["right"] == zero["error"] == zero["time"],
          "the three counters do not all show the same number (0) before the first press")
    instruction = painting.crop(130, L.status_top, L.W - 130, 25)

    targets = {}
    for cell, colour in sorted(expected.items(), key=lambda item: (item[0][1], item[0][0])):
        if colour != EMPTY:
            targets.setdefault(colour, []).append(cell)
    total = sum(len(cells) for cells in targets.values())
    check(total >= 10, "the road needs a pattern of at least ten coloured cells")
    must_stay_empty = next((c, r) for r in range(P.rows) for c in range(P.columns)
                           if expected.get((c, r), EMPTY) == EMPTY)

    painted = {}
    singles = [zero["right"]]
    ten = before_last = None
    next_good = False
    for colour, source in pattern.colours().items():
        session.click(*P.template_cell(*source))
        for cell in targets[colour]:
            session.click(*P.paint_cell(*cell))
            painted[cell] = colour
            count = len(painted)
            if count <= 10 or count == total - 1:
                # Each paint counts one more: the right counter's images of 1..10 are learnt
                # here, to read the counters later.
                session.park_pointer()
                previous = singles[-1] if count <= 10 else None
                shot = session.expect(f"paint number {count}", lambda s: driver.paint_grid_problems(
                    session, s, pattern, painted) + (["the right counter did not change"]
                                                     if masks(session, s)["right"] == previous
                                                     else []))
                right = masks(session, shot)["right"]
                if count < 10:
                    singles.append(right)
                elif count == 10:
                    ten = right
                if count == total - 1:
                    before_last = right
            if count == 1:
                # The one wrong click: a cell that stays empty in the finished painting.
                session.click(*P.paint_cell(*must_stay_empty))
                session.park_pointer()
                shot = session.expect("the wrong click", lambda s: [] if masks(session, s)[
                    "error"] != zero["error"] else ["the error counter did not change"])
                after_wrong = masks(session, shot)
                check(after_wrong["error"] == singles[1],
                      "the error counter does not show 1 after one wrong click")
                check(after_wrong["right"] == singles[1], "a wrong click changed the right counter")
                check(shot.pixel(*P.paint_cell(*must_stay_empty)) == EMPTY,
                      "the wrongly clicked cell was painted")
                check(shot.crop(130, L.status_top, L.W - 130, 25).data != instruction.data,
                      "no message in the status line after the wrong click")
                next_good = True
            elif count == 2 and next_good:
                session.park_pointer()
                session.expect("the instruction back after a good click", lambda s: [] if s.crop(
                    130, L.status_top, L.W - 130, 25).data == instruction.data
                    else ["the status line does not show the instruction again"])
                next_good = False

    read = number_reader(singles, ten)
    check(read(ten) == 10 and read(singles[7]) == 7, "the counters cannot be read")
    shown = read(before_last)
    check(shown == total - 1, f"the right counter shows {shown}, not {total - 1}, before the "
          f"last cell")
    session.park_pointer()

    def done_screen(shot):
        wrong = driver.paint_grid_problems(session, shot, pattern, expected)
        wrong += driver.counter_box_problems(session, shot)
        now = masks(session, shot)
        if read(now["right"]) != total:
            wrong.append(f"the right counter shows {read(now['right'])}, not {total}")
        if now["error"] != singles[1]:
            wrong.append("the error counter does not show 1")
        end = (L.end_left, L.button_top, 65, 75)
        if shot.crop(*end).data != start.crop(*end).data:
            wrong.append(f"the end button at x {L.end_left} differs from the start screen's")
        if shot.crop(*end).data == painting.crop(*end).data:
            wrong.append(f"the cancel button at x {L.end_left} is still shown")
        wrong += icon_moved_problems(session, start, shot, L.W // 2 - 30, L.W // 2 - 130, "open")
        again = L.W // 2 - 230
        if session.non_tile_count(painting, again, L.button_top, 48, 50) != 0:
            wrong.append(f"the painting screen has something at x {again}")
        if session.non_tile_count(shot, again, L.button_top, 48, 50) < 200:
            wrong.append(f"no 'Noch einmal' button at x {again}")
        printer = L.W // 2 + 100
        if session.non_tile_count(shot, printer, L.button_top, 52, 50) < 200:
            wrong.append(f"no print button at x {printer}")
        if shot.crop(printer, L.button_top, 52, 50).data == painting.crop(
                printer, L.button_top, 52, 50).data:
            wrong.append(f"the place of the print button at x {printer} did not change")
        status = shot.crop(130, L.status_top, L.W - 130, 25)
        if status.data == instruction.data or session.non_tile_count(
                shot, 130, L.status_top, L.W - 130, 25) < 100:
            wrong.append("no closing message in the status line")
        return wrong
    session.expect("the done screen", done_screen)
    check(proc.poll() is None, "the program ended on the done screen")
    return proc, pattern, expected


def icon_moved_problems(session, before, after, old_left, new_left, name):
    """The icon drawn at old_left on one screen shows at new_left on the other: every pixel of
    the icon itself (where the first screen is not the background) is found again."""
    top = session.layout.button_top
    icon = [(x, y) for y in range(50) for x in range(46)
            if before.pixel(old_left + x, top + y) != session.tile_colour(old_left + x, top + y)]
    if len(icon) < 200:
        return [f"no {name} icon at x {old_left} to compare with"]
    moved = sum(1 for x, y in icon
                if after.pixel(new_left + x, top + y) == before.pixel(old_left + x, top + y))
    return [] if moved == len(icon) else [f"the {name} icon is not at x {new_left}"]


def test_cancel_chooser(session):
    """Cancel in the chooser at the first start, with nothing loaded, asks whether the child wants
    to stop: No stays in the chooser, Yes ends the program."""
    L = session.layout
    proc = driver.start_program(session)
    session.click(*L.open_button())
    session.park_pointer()

    def chooser(shot):
        return [] if list_shown(session, shot) else ["the file list is not shown"]
    session.expect("the chooser's file list", chooser)
    session.click(*L.chooser_cancel())
    driver.press(session, driver.wait_for_box(session, proc), "alt+n", proc)
    session.park_pointer()
    session.expect("the chooser after No", chooser)
    check(proc.poll() is None, "the program ended after No")
    session.click(*L.chooser_cancel())
    driver.press(session, driver.wait_for_box(session, proc), "alt+j")
    code = session.wait_exit(proc, 30)
    check(code == 0, f"the program ended with exit code {code}:\n{session.output(proc)}")


def test_cancel_kind_step(session):
    """Cancel on the kind bar at the first use returns to the start screen and opens the chooser
    again, which then works as before."""
    L = session.layout
    proc = driver.start_program(session)
    pattern = driver.open_pattern(session, ROAD_PATTERN)
    session.click(*L.chooser_done())
    session.park_pointer()
    session.expect("the kind bar", lambda s: [] if not list_shown(session, s) and
                   session.non_tile_count(s, L.kind_bar_left(1), L.button_top, 92, 50) > 200
                   else ["no kind bar"])

    session.click(*L.chooser_cancel())
    session.park_pointer()

    def chooser_again(shot):
        wrong = [] if list_shown(session, shot) else ["the file list is not shown"]
        left, top, width, height = L.list_area()
        if any(shot.pixel(x, y) == (0, 0, 128) for y in range(top, top + height, 2)
               for x in range(left, left + width, 7)):
            wrong.append("a line of the list is still selected")
        for k in range(1, 7):
            if session.non_tile_count(shot, L.kind_bar_left(k), L.button_top, 92, 50):
                wrong.append(f"kind icon {k} is still shown")
        for name, left_edge in (("cancel", L.esc_left), ("done", L.ok_left)):
            if session.non_tile_count(shot, left_edge, L.button_top, 48, 50) < 200:
                wrong.append(f"no {name} button of the chooser")
        if driver.template_problems(session, shot, pattern) == []:
            wrong.append("the template still shows the pattern")
        return wrong
    session.expect("the chooser after cancel", chooser_again)
    check(proc.poll() is None, "the program ended")

    # The chooser works as before: the line previews the pattern again.
    index = driver.pattern_index(os.path.join(session.folder, "Reihen"), ROAD_PATTERN)
    session.click(*L.list_line(index))
    session.park_pointer()
    session.expect("the preview after cancel",
                   lambda s: driver.template_problems(session, s, pattern))


def test_print(session):
    """Finish the road's exercise and press Drucken with a PDF printer as the default printer of
    a private print system; the printed page shows the whole sheet. The print server runs as
    root; the program runs as an ordinary user, as children use it."""
    with print_server.PrintServer() as server:
        session.extra_env.update(server.env())
        session.run_programs_as("nobody")
        proc, pattern, expected = test_road(session)
        L = session.layout
        session.click(L.W // 2 + 100 + 26, L.button_top + 25)
        session.park_pointer()
        pdf = server.wait_for_pdf(timeout=120)
        check(proc.poll() is None, f"the program ended after printing:\n{session.output(proc)}")
        windows = session.windows(proc)
        check(len(windows) == 1, f"a message appeared after printing: {windows}")
        page = printed_page.render(pdf)
        session.last_shot = page  # kept as the evidence when a check fails
        problems = printed_page.check_sheet(page, pattern, expected, L.for_pattern(pattern).cell)
        check(not problems, "the printed page: " + "; ".join(problems[:8]) +
              (f" (and {len(problems) - 8} more)" if len(problems) > 8 else ""))


def test_special_files(session):
    """A pipe in the pattern folder is not listed: the first line of the list is the first
    pattern, and choosing it shows its preview at once (reading a pipe would wait for ever)."""
    patterns = os.path.join(session.folder, "Reihen")
    os.mkfifo(os.path.join(patterns, "Aaa-Rohr.mcp"))
    first = min((n for n in os.listdir(patterns) if os.path.isfile(os.path.join(patterns, n))),
                key=lambda n: n.casefold())
    check(driver.pattern_index(patterns, first) == 0, "the pipe is not the first name")
    proc = driver.start_program(session)
    driver.open_pattern(session, first)
    check(proc.poll() is None, "the program ended")


TESTS = {
    "smoke": test_smoke,
    "no-display": test_no_display,
    "road": test_road,
    "cancel-chooser": test_cancel_chooser,
    "cancel-kind-step": test_cancel_kind_step,
    "print": test_print,
    "special-files": test_special_files,
}

# Why a test cannot run for a user other than root.
NEEDS_ROOT = {"print": "the print test starts its own CUPS server, which runs only as root"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("test", choices=sorted(TESTS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--size", default="800x600")
    parser.add_argument("--artifacts", default=None)
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    name = f"{args.test}-{args.size}"
    # A test stopped from outside (CTest's timeout) still stops what it started: its virtual
    # screen, its programs and its print server.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(f"stopped by signal {number}"))
    if args.test in NEEDS_ROOT and os.geteuid() != 0:
        print(f"SKIPPED {name}: {NEEDS_ROOT[args.test]}")
        return SKIPPED
    began = time.monotonic()
    try:
        with Session(args.program, args.build_dir, width, height, args.artifacts, name) as session:
            TESTS[args.test](session)
            for proc in session.programs:
                text = session.output(proc)
                check("runtime error:" not in text and "Sanitizer" not in text,
                      f"a sanitizer reported a fault of the program:\n{text}")
    except (Failure, print_server.PrintServerError) as failure:
        print(f"FAILED {name}: {failure}", file=sys.stderr)
        return 1
    print(f"passed {name} in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
