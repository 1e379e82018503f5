#!/usr/bin/env python3
"""End-to-end test that nothing done by accident loses work or swaps the exercise: the built
program full-screen on a private Xvfb at 800 x 600, used through xdotool, the real Qt file
dialogs and the window system's close request. Every pattern file's bytes and time are taken
before and compared after each step that must not write.

- Keys pressed during an exercise, after the pattern was chosen with a click in the list (which
  gave the list the keyboard focus), leave the template and the painting as they were.
- A name that exists, typed into the real save dialog, gets one question, the program's own;
  declined, the file stays; Done asks again instead of writing.
- Open with a drawing not saved asks first: Abbrechen keeps the drawing, Nein opens the file
  through the real open dialog.
- After a kind change, Done asks before it writes over the other kind's file of that name.
- The window system's close request asks the designer's question and then the end question;
  the program keeps running after No and ends after Yes.

Run with the system's Python, which has python3-xlib for the close request.

    no_loss_e2e.py --program PATH --build-dir DIR [--artifacts DIR]
"""

import argparse
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import designer_e2e as d  # noqa: E402
import driver  # noqa: E402
from driver import Failure, Pattern, Session  # noqa: E402
from Xlib import X, display  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

W, H = d.W, d.H
BOX_TITLE = "Malen mit Zimbalu"
# The kind frame of "Rechts drehen" on the design screen, level with a template that ends at 410.
KIND_FRAME_TILT_RIGHT = (420 + 120 + 46, 410 + 20 + 37)


def files_state(folder):
    """Every pattern file's bytes and modification time."""
    state = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            state[name] = (f.read(), os.stat(path).st_mtime_ns)
    return state


def unchanged(folder, before, what):
    after = files_state(folder)
    changed = sorted(n for n in set(before) | set(after) if before.get(n) != after.get(n))
    d.check(not changed, f"{what}: pattern files changed: {', '.join(changed)}")


def window_name(session, wid):
    return driver.subprocess.run([driver._tool("xdotool"), "getwindowname", wid],
                                 env=session.env(), capture_output=True, text=True).stdout.strip()


def dialogs(session, proc):
    """The program's windows smaller than the screen, with their titles."""
    return [(w, window_name(session, w[0])) for w in session.windows(proc)
            if w[3:] != (W, H)]


def wait_for(session, proc, what, wanted, timeout=30):
    """Waits until the program shows exactly one dialog and it is `wanted`; returns it."""
    deadline = time.monotonic() + timeout
    shown = []
    while time.monotonic() < deadline:
        d.check(proc.poll() is None, f"the program ended while waiting for {what}")
        shown = dialogs(session, proc)
        if len(shown) == 1 and wanted(*shown[0]):
            return shown[0][0]
        time.sleep(0.2)
    raise Failure(f"{what} did not appear; the dialogs shown: {[name for _, name in shown]}")


def message_box(session, proc, what):
    return wait_for(session, proc, what, lambda window, name: name == BOX_TITLE)


def file_dialog(session, proc, what):
    return wait_for(session, proc, what, lambda window, name: name != BOX_TITLE)


def no_dialog(session, proc, what, timeout=30):
    deadline = time.monotonic() + timeout
    while dialogs(session, proc):
        d.check(time.monotonic() < deadline, f"{what}: a dialog is still shown")
        time.sleep(0.2)


press = driver.press


def type_into(session, window, text):
    driver.focused(session, window)
    d.xdotool(session, "type", "--delay", "40", text)
    d.xdotool(session, "key", "Return")


def ask_to_close(session, proc):
    """The window system's request to close the main window, as Alt+F4 under a window manager."""
    main = [w for w in session.windows(proc) if w[3:] == (W, H)]
    d.check(len(main) == 1, "the main window is not shown")
    x = display.Display(session.display)
    try:
        window = x.create_resource_object("window", int(main[0][0]))
        protocols = x.intern_atom("WM_PROTOCOLS")
        message = xevent.ClientMessage(window=window, client_type=protocols, data=(
            32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask, propagate=False)
        # A round trip: the server has handled the request before the connection closes (a
        # request merely flushed may be dropped with a connection that ends at once).
        x.sync()
    finally:
        x.close()


def stray_keys(session, proc):
    """Haus chosen with a click in the list, painted once; then keys that the hidden list took
    before."""
    pattern = driver.open_pattern(session, "Haus.mcp")
    L = session.layout
    P = L.for_pattern(pattern)
    session.click(*L.chooser_done())
    session.click(*L.chooser_done())
    session.park_pointer()
    session.expect("the painting screen", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, {}))
    colour, source = next(iter(pattern.colours().items()))
    session.click(*P.template_cell(*source))
    target = next(cell for cell, wanted in pattern.solution(pattern.kind).items()
                  if wanted == colour)
    session.click(*P.paint_cell(*target))
    session.park_pointer()
    session.expect("one cell painted", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, {target: colour}))
    before = session.settled_screenshot()
    session.move(W // 2, H // 2)
    for key in ("Down", "Down", "End", "h", "Page_Down", "Up", "space"):
        session.key(key)
    session.park_pointer()
    after = session.settled_screenshot()
    # Everything above the status band but the clock, which goes on counting.
    tl, tt, tw, th = L.time_box()
    differing = [(x, y) for y in range(0, H - 140, 2) for x in range(0, W, 2)
                 if not (tl <= x < tl + tw and tt <= y < tt + th)
                 and before.pixel(x, y) != after.pixel(x, y)]
    d.check(not differing, f"keys changed the screen, first at {differing[:3]}")
    d.check(not driver.template_problems(session, after, pattern), "the template changed")


def refused_overwrite(session, proc, folder):
    """A drawing saved under a name that exists: one question, the program's; declined twice."""
    session.click(d.DESIGN, d.BUTTON_Y)
    session.park_pointer()
    d.design_screen(session)
    d.pick_swatch(session, 0, 4)
    for cell in ((0, 0), (3, 3), (7, 2)):
        session.click(*d.template_cell(*cell))
    before = files_state(folder)
    session.click(d.SAVE, d.BUTTON_Y)
    type_into(session, file_dialog(session, proc, "the save dialog"), "Herz")
    # Only the program's question, once the dialog has closed: the dialog asks nothing itself.
    press(session, message_box(session, proc, "the overwrite question"), "Escape", proc)
    no_dialog(session, proc, "after declining the overwrite")
    unchanged(folder, before, "a declined overwrite")
    session.click(d.OK, d.BUTTON_Y)
    press(session, message_box(session, proc, "the overwrite question again, from Done"),
          "Escape", proc)
    no_dialog(session, proc, "after declining again")
    session.park_pointer()
    d.design_screen(session)
    unchanged(folder, before, "Done after a declined overwrite")


def open_asks_first(session, proc, folder):
    """Open with an unsaved drawing: Abbrechen keeps it, Nein opens Haus through the dialog."""
    drawing = {(0, 0): None, (3, 3): None}
    before = files_state(folder)
    session.click(d.OPEN, d.BUTTON_Y)
    press(session, message_box(session, proc, "the unsaved-changes question"), "Escape", proc)
    no_dialog(session, proc, "after Abbrechen")
    session.park_pointer()
    shot = session.settled_screenshot()
    d.check(all(shot.pixel(*d.template_cell(*cell)) != driver.EMPTY for cell in drawing),
            "Abbrechen lost the drawing")
    session.click(d.OPEN, d.BUTTON_Y)
    press(session, message_box(session, proc, "the unsaved-changes question"), "alt+n", proc)
    type_into(session, file_dialog(session, proc, "the open dialog"), "Haus.mcp")
    no_dialog(session, proc, "after opening")
    session.park_pointer()
    pattern = Pattern(os.path.join(folder, "Haus.mcp"))
    cell = (W - 140) // (2 * pattern.columns)

    def template(shot):
        return [f"cell {c},{r}" for (c, r), colour in pattern.cells.items()
                if shot.pixel(40 + c * cell + cell // 2, 80 + r * cell + cell // 2) != colour]
    session.expect("Haus in the designer", template)
    unchanged(folder, before, "opening")


def kind_change_asks(session, proc, folder):
    """Haus opened, "Rechts drehen", Done: Haus.m09, another pattern, is asked about."""
    before = files_state(folder)
    session.click(*KIND_FRAME_TILT_RIGHT)
    session.click(d.OK, d.BUTTON_Y)
    press(session, message_box(session, proc, "the question about Haus.m09"), "Escape", proc)
    no_dialog(session, proc, "after declining")
    session.park_pointer()
    d.design_screen(session)
    unchanged(folder, before, "a kind change and Done")


def close_request(session, proc, folder):
    """The close request in the designer with a change not saved."""
    before = files_state(folder)
    ask_to_close(session, proc)
    press(session, message_box(session, proc, "the designer's question"), "Escape", proc)
    no_dialog(session, proc, "after Abbrechen")
    d.check(proc.poll() is None, "the program ended after Abbrechen")
    ask_to_close(session, proc)
    press(session, message_box(session, proc, "the designer's question"), "alt+n", proc)
    press(session, message_box(session, proc, "the end question"), "alt+n", proc)
    no_dialog(session, proc, "after No")
    time.sleep(1)
    d.check(proc.poll() is None, "the program ended after No to the end question")
    session.park_pointer()
    d.design_screen(session)
    ask_to_close(session, proc)
    press(session, message_box(session, proc, "the designer's question"), "alt+n", proc)
    press(session, message_box(session, proc, "the end question"), "alt+j", proc)
    code = session.wait_exit(proc, 30)
    d.check(code == 0, f"the program ended with exit code {code}")
    unchanged(folder, before, "closing")


def run(session):
    folder = os.path.join(session.folder, "Reihen")
    # Another pattern under the name that a kind change gives Haus.mcp.
    shutil.copy2(os.path.join(folder, "Fahne.m09"), os.path.join(folder, "Haus.m09"))
    proc = driver.start_program(session)
    stray_keys(session, proc)
    session.click(session.layout.end_left + 30, d.BUTTON_Y)  # Abbrechen: the done screen
    session.park_pointer()
    refused_overwrite(session, proc, folder)
    open_asks_first(session, proc, folder)
    kind_change_asks(session, proc, folder)
    close_request(session, proc, folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts", default=None)
    args = parser.parse_args()
    began = time.monotonic()
    try:
        with Session(args.program, args.build_dir, W, H, args.artifacts, "no-loss") as session:
            run(session)
            for proc in session.programs:
                text = session.output(proc)
                d.check("runtime error:" not in text and "Sanitizer" not in text,
                        f"a sanitizer reported a fault of the program:\n{text}")
    except Failure as failure:
        print(f"FAILED no-loss: {failure}", file=sys.stderr)
        return 1
    print(f"passed no-loss in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
