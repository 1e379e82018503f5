#!/usr/bin/env python3
"""Monkey test: the built program in a real full-screen window on a private Xvfb, driven by a
seeded random stream of clicks (all three buttons), double clicks, drags and keys.

    monkey.py --program PATH --build-dir DIR [--sizes 800x600,1024x768] [--seconds S]
              [--seed N] [--artifacts DIR]

Most events go to the places of the screen that is shown (read from its pixels): its buttons,
the two grids, the chooser's list and the kind bar; the rest anywhere. Message boxes are answered
at random (Return, Escape or a click on their button row); other dialogs are closed with Escape,
so nothing is ever saved. After a confirmed end the program is started again. At the end the
window is closed, so the sanitizers' exit checks run too.

It fails on any sanitizer report, a crash or a non-zero exit, a window that does not answer for
20 seconds (the window system's ping, which the program's event loop answers whenever it runs),
and on any change to a pattern file that was there before (a new file is allowed).

The seed is --seed, else ZIMBALU_MONKEY_SEED, else drawn at random; it is printed first, and the
same seed sends the same events to the same screens. ZIMBALU_MONKEY_SECONDS sets the time of all
sizes together (default 100 seconds of events).
"""

import argparse
import collections
import hashlib
import os
import random
import select
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import driver  # noqa: E402
from driver import Failure, Session  # noqa: E402

from Xlib import X, Xatom, display, error as xerror  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

ANSWER_TIMEOUT = 20.0  # seconds a window may take to answer before it counts as hung
BOX_TITLE = "Malen mit Zimbalu"  # the title of the program's message boxes
KEYS = ["Return", "Escape", "space", "Tab", "Up", "Down", "Left", "Right", "Home", "End",
        "Page_Up", "Page_Down", "Delete", "BackSpace", "a", "h", "z", "f", "o", "l", "1", "2",
        "F1"]


# ----------------------------------------------------------------------------------------------
# The window system, seen from beside the program


class Windows:
    """A connection of our own to the X server: the program's top-level windows, pixels of the
    screen, and the ping that tells whether the program's event loop still runs."""

    def __init__(self, display_name):
        self.d = display.Display(display_name)
        # A ping or a close request may reach a window that has just gone: that is no fault.
        self.d.set_error_handler(lambda *args: None)
        self.root = self.d.screen().root
        # Replies to a ping go to the root window for those who watch its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atoms = {name: self.d.intern_atom(name) for name in (
            "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_PING", "_NET_WM_PID", "_NET_WM_NAME",
            "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_TOOLTIP")}
        self.stamp = 0

    def close(self):
        self.d.close()

    def top_windows(self, pid):
        """The program's mapped top-level windows: (id, x, y, width, height, title, tooltip)."""
        found = []
        for child in self.root.query_tree().children:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                owner = child.get_full_property(self.atoms["_NET_WM_PID"], Xatom.CARDINAL)
                if not owner or owner.value[0] != pid:
                    continue
                geo = child.get_geometry()
                title = child.get_full_property(self.atoms["_NET_WM_NAME"],
                                                self.atoms["UTF8_STRING"])
                title = title.value.decode("utf-8", "replace") if title else ""
                kind = child.get_full_property(self.atoms["_NET_WM_WINDOW_TYPE"], Xatom.ATOM)
                tooltip = bool(kind) and self.atoms["_NET_WM_WINDOW_TYPE_TOOLTIP"] in kind.value
                found.append((child.id, geo.x, geo.y, geo.width, geo.height, title, tooltip))
            except (xerror.BadWindow, xerror.BadDrawable):
                continue  # gone meanwhile
        return found

    def _send(self, wid, words):
        window = self.d.create_resource_object("window", wid)
        message = xevent.ClientMessage(window=window, client_type=self.atoms["WM_PROTOCOLS"],
                                       data=(32, words))
        window.send_event(message, event_mask=X.NoEventMask, propagate=False)
        self.d.flush()

    def ping(self, wid, timeout, alive):
        """True when the window's owner answers the window system's ping within `timeout`. Its
        event loop answers it in order, after every input event sent before. Gives up early,
        with False, once alive() says that the owner has ended."""
        self.stamp += 1
        stamp = self.stamp
        ping = self.atoms["_NET_WM_PING"]
        try:
            self._send(wid, [ping, stamp, wid, 0, 0])
        except xerror.BadWindow:
            return False
        deadline = time.monotonic() + timeout
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atoms["WM_PROTOCOLS"]
                        and e.data[1][0] == ping and e.data[1][1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0 or not alive():
                return False
            select.select([self.d.fileno()], [], [], min(left, 0.5))

    def ask_to_close(self, wid):
        """The window system's request to close a window, as a window manager's close button."""
        try:
            self._send(wid, [self.atoms["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0])
        except xerror.BadWindow:
            pass

    def pixels(self, x, y, width, height):
        """A rectangle of the screen as rows of (r, g, b)."""
        raw = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        step = len(raw) // (width * height)  # 4 bytes a pixel on a 24-bit screen: b, g, r, x
        return [[(raw[i + 2], raw[i + 1], raw[i])
                 for i in range(row * width * step, (row + 1) * width * step, step)]
                for row in range(height)]


# ----------------------------------------------------------------------------------------------
# The monkey


class MonkeySession(Session):
    """A session whose program finds no printer: a finished exercise may be printed."""

    def env(self, with_display=True):
        env = super().env(with_display)
        env["CUPS_SERVER"] = os.path.join(self.temp, "no-printer.sock")
        return env


def pattern_hashes(folder):
    hashes = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                hashes[name] = hashlib.sha256(f.read()).hexdigest()
    return hashes


def changed_patterns(before, folder):
    now = pattern_hashes(folder)
    problems = [f"{name} was {'removed' if name not in now else 'changed'}"
                for name, digest in before.items() if now.get(name) != digest]
    added = sorted(set(now) - set(before))
    return problems, added


class Monkey:
    def __init__(self, session, seed, size_index, seconds, out):
        self.s = session
        self.L = session.layout
        self.seed = seed
        self.size_index = size_index
        self.seconds = seconds
        self.out = out
        self.windows = Windows(session.display)
        self.patterns = os.path.join(session.folder, "Reihen")
        self.pattern_count = len(os.listdir(self.patterns))
        self.hashes = pattern_hashes(self.patterns)
        self.proc = None
        self.main_window = None
        self.events = 0
        self.starts = 0
        self.boxes = 0
        self.step = 0
        self.screens = collections.Counter()  # events sent to each kind of screen
        self.journal = []  # the last events, for the report of a failure

    # -- the program

    def start(self):
        self.proc = self.s.start()
        self.starts += 1
        driver.wait_for_window(self.s, self.proc, timeout=90)
        self.main_window = None
        deadline = time.monotonic() + 60
        while self.main_window is None:
            for wid, x, y, w, h, _, _ in self.windows.top_windows(self.proc.pid):
                if (x, y, w, h) == (0, 0, self.L.W, self.L.H):
                    self.main_window = wid
            if self.main_window is None:
                if time.monotonic() > deadline:
                    raise Failure("the program's full-screen window did not appear")
                self.check_running()
                time.sleep(0.2)
        self.expect_answer("after the start")

    def check_running(self):
        """Raises on a crash or an error exit; returns True while the program runs."""
        code = self.proc.poll()
        if code is None:
            return True
        self.check_output()
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")
        return False

    def check_output(self):
        text = self.s.output(self.proc)
        if "runtime error:" in text or "Sanitizer" in text or "==ERROR" in text:
            raise Failure("a sanitizer reported a fault of the program:\n" + text)

    def expect_answer(self, what):
        if not self.windows.ping(self.main_window, ANSWER_TIMEOUT,
                                 lambda: self.proc.poll() is None):
            if self.proc.poll() is not None:
                return  # it ended meanwhile; the caller looks at how
            raise Failure(f"the window did not answer for {ANSWER_TIMEOUT:.0f} seconds {what}")

    # -- what the screen shows

    def dialogs(self):
        return [w for w in self.windows.top_windows(self.proc.pid)
                if w[0] != self.main_window and not w[6]]

    def screen_kind(self):
        """"chooser", "kinds" (the kind step) or "exercise" (start, painting, done and any
        other screen), read from the screen's pixels."""
        L = self.L
        left, top, width, height = L.list_area()
        x = left + width - 24  # left of the list's scroll bar, right of the names
        column = self.windows.pixels(x, top + 2, 1, height - 4)
        flat = sum(1 for row in column if row[0] == driver.LIST_BACKGROUND)
        if flat >= height - 12:
            return "chooser"
        row = self.windows.pixels(0, L.button_top + 10, L.W, 1)[0]
        drawn = 0
        for kind in range(1, 7):
            start = L.kind_bar_left(kind)
            if start < 0:
                return "exercise"
            drawn += sum(1 for x in range(start, start + 46, 2)
                         if row[x] != self.s.tile_colour(x, L.button_top + 10)) >= 3
        return "kinds" if drawn == 6 else "exercise"

    # -- places

    def places(self, screen):
        """Weighted target rectangles (left, top, width, height) of the screen."""
        L = self.L
        button = lambda left: (left, L.button_top, 55, 75)  # noqa: E731
        grids = L.grid_top + 2, L.H - 165 - L.grid_top
        template = (0, grids[0], L.W // 2, grids[1])
        painting = (L.W // 2, grids[0], L.W // 2, grids[1])
        sound = button(110)
        if screen == "chooser":
            left, top, width, height = L.list_area()
            lines = min(self.pattern_count, height // 24)
            return [(6, (left, top, width - 30, 24 * lines)), (2, (left, top, width, height)),
                    (3, template), (1, sound), (2, button(L.esc_left)),
                    (2, button(L.ok_left))]
        if screen == "kinds":
            return [(6, (L.kind_bar_left(1), L.button_top - 5, L.kind_bar_left(6) + 92
                         - L.kind_bar_left(1), 74)), (1, sound), (2, button(L.esc_left)),
                    (3, button(L.ok_left)), (1, template), (1, painting)]
        # The start, painting and done screens (and the designer's, whose buttons lie in the
        # row's left part and at the chooser's cancel and done places).
        W = L.W
        return [(6, painting), (3, template), (1, sound), (2, button(W // 2 - 30)),
                (2, button(W // 2 - 130)), (2, button(W // 2 - 230)), (1, button(W // 2 + 100)),
                (1, button(W - 200)), (2, button(W - 330)), (2, button(W - 100)),
                (2, (W // 2 - 50, L.button_top - 5, 100, 80)), (1, (40, L.button_top, 306, 75)),
                (1, button(L.esc_left)), (1, button(L.ok_left))]

    def point(self, rng, screen):
        if rng.random() < 0.2:
            return rng.randrange(self.L.W), rng.randrange(self.L.H)
        weights, rects = zip(*self.places(screen))
        left, top, width, height = rng.choices(rects, weights)[0]
        return (min(max(left + rng.randrange(max(width, 1)), 0), self.L.W - 1),
                min(max(top + rng.randrange(max(height, 1)), 0), self.L.H - 1))

    # -- events

    def send(self, args, what):
        self.events += 1
        self.journal = (self.journal + [what])[-12:]
        subprocess.run([driver._tool("xdotool")] + [str(a) for a in args], env=self.s.env(),
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def random_event(self, rng, screen):
        button = rng.choices((1, 3, 2), (8, 2, 1))[0]
        x, y = self.point(rng, screen)
        what = rng.choices(("click", "double", "drag", "key"), (10, 2, 4, 2))[0]
        if what == "click":
            self.send(["mousemove", x, y, "click", button], f"click {button} at ({x},{y})")
        elif what == "double":
            self.send(["mousemove", x, y, "click", "--repeat", 2, "--delay", 80, button],
                      f"double click {button} at ({x},{y})")
        elif what == "drag":
            args = ["mousemove", x, y, "mousedown", button]
            path = [(x, y)]
            for _ in range(rng.randint(2, 20)):
                x = min(max(x + rng.randint(-60, 60), 0), self.L.W - 1)
                y = min(max(y + rng.randint(-60, 60), 0), self.L.H - 1)
                args += ["sleep", 0.02, "mousemove", x, y]
                path.append((x, y))
            self.send(args + ["mouseup", button], f"drag {button} over {path}")
        else:
            key = rng.choice(KEYS)
            self.send(["key", key], f"key {key}")

    def press_on(self, box, key):
        """A key on a dialog once it has the keyboard focus (keys sent before would reach the
        main window), then a wait until the dialog has gone, so that the next box looked for is
        not the same one."""
        def shown():
            return self.proc.poll() is None and any(
                w[0] == box[0] for w in self.windows.top_windows(self.proc.pid))
        deadline = time.monotonic() + 10
        try:
            while shown() and self.s.focus() != str(box[0]) and time.monotonic() < deadline:
                self.send(["windowfocus", box[0]], "focus to end")
                time.sleep(0.2)
            self.send(["key", key], f"{key} to end")
        except subprocess.CalledProcessError:
            return  # the box closed meanwhile
        while shown() and time.monotonic() < deadline:
            time.sleep(0.1)

    def wait_for_message_box(self, timeout):
        """The program's message box, once one is shown; None after `timeout` or when the
        program has ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.proc.poll() is None:
            for box in self.dialogs():
                if box[5] == BOX_TITLE:
                    return box
            time.sleep(0.2)
        return None

    def answer(self, box, rng):
        """A message box is answered at random; any other dialog is closed."""
        wid, bx, by, bw, bh, title, _ = box
        self.boxes += 1
        is_message = title == BOX_TITLE and bw < self.L.W and bh < self.L.H
        how = rng.choices(("Return", "Escape", "click"), (4, 4, 2))[0] if is_message else "Escape"
        args = ["windowfocus", wid]
        if how == "click":
            x, y = bx + rng.randrange(bw), by + bh - 1 - rng.randrange(min(45, bh))
            args += ["mousemove", x, y, "click", 1]
        else:
            args += ["key", how]
        try:
            self.send(args, f"{how} on the dialog \"{title}\" {bw}x{bh}")
        except subprocess.CalledProcessError:
            pass  # the box closed meanwhile

    # -- the run

    def rng_for(self, *parts):
        return random.Random(f"{self.seed}/{self.size_index}/" + "/".join(map(str, parts)))

    def run(self):
        self.start()
        began = time.monotonic()
        quiet_since = time.monotonic()
        while time.monotonic() - began < self.seconds:
            self.step += 1
            if not self.check_running():
                self.after_end()
                self.start()
                continue
            boxes = self.dialogs()
            if boxes:
                self.answer(boxes[0], self.rng_for(self.step, "box"))
            else:
                screen = self.screen_kind()
                self.screens[screen] += 1
                self.random_event(self.rng_for(self.step), screen)
            self.expect_answer(f"after: {self.journal[-1]}")
            if not self.windows.top_windows(self.proc.pid) and self.proc.poll() is None:
                if time.monotonic() - quiet_since > ANSWER_TIMEOUT:
                    raise Failure("the program runs without a window")
            else:
                quiet_since = time.monotonic()
        self.finish()

    def after_end(self):
        problems, _ = changed_patterns(self.hashes, self.patterns)
        if problems:
            raise Failure("pattern files changed: " + "; ".join(problems))

    def finish(self):
        """Closes the window as the window system would and answers what the program asks: the
        designer's question about an unsaved design with No, the end question with Yes. The
        first box after a close request may be either; a box that follows a No is the end
        question, and a No that no box follows was said to the end question, which then gets
        Yes next time. A file dialog (a Yes that reached the designer's question) is closed and
        the guess starts again. The program must then end cleanly."""
        deadline = time.monotonic() + 90
        end_question_first = False
        while self.check_running():
            if time.monotonic() > deadline:
                raise Failure("the program did not end within 90 s of closing its window")
            for box in self.dialogs():
                if box[5] != BOX_TITLE:  # a file or colour dialog
                    self.press_on(box, "Escape")
                    end_question_first = False
            self.windows.ask_to_close(self.main_window)
            box = self.wait_for_message_box(10)
            if box is None:
                continue
            if end_question_first:
                self.press_on(box, "Return")
            else:
                self.press_on(box, "alt+n")
                # The end question follows at once on an idle machine, within seconds on a
                # loaded one.
                after = self.wait_for_message_box(10)
                if after is not None:
                    self.press_on(after, "Return")
                else:
                    end_question_first = True
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                pass
        self.after_end()
        _, added = changed_patterns(self.hashes, self.patterns)
        if added:
            print(f"  new pattern files (allowed): {', '.join(added)}", file=self.out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--sizes", default="800x600,1024x768")
    parser.add_argument("--seconds", type=float,
                        default=float(os.environ.get("ZIMBALU_MONKEY_SECONDS", "100")))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--artifacts", default=None)
    args = parser.parse_args()
    seed = args.seed
    if seed is None and os.environ.get("ZIMBALU_MONKEY_SEED"):
        seed = int(os.environ["ZIMBALU_MONKEY_SEED"])
    if seed is None:
        seed = random.SystemRandom().randrange(1, 10**9)
    print(f"monkey seed {seed} (repeat with ZIMBALU_MONKEY_SEED={seed})", flush=True)
    sizes = [tuple(int(v) for v in size.split("x")) for size in args.sizes.split(",")]
    total = 0
    for index, (width, height) in enumerate(sizes):
        name = f"monkey-{width}x{height}"
        monkey = None
        began = time.monotonic()
        try:
            with MonkeySession(args.program, args.build_dir, width, height, args.artifacts,
                               name) as session:
                monkey = Monkey(session, seed, index, args.seconds / len(sizes), sys.stdout)
                try:
                    monkey.run()
                finally:
                    monkey.windows.close()
        except Failure as failure:
            sent = monkey.events if monkey else 0
            last = "\n    ".join(monkey.journal) if monkey else ""
            print(f"FAILED {name} after {sent} events, seed {seed}: {failure}\n"
                  f"  the last events:\n    {last}\n"
                  f"  repeat with ZIMBALU_MONKEY_SEED={seed}", file=sys.stderr)
            return 1
        total += monkey.events
        screens = ", ".join(f"{n} on {kind}" for kind, n in sorted(monkey.screens.items()))
        print(f"{name}: {monkey.events} events ({screens}), {monkey.boxes} dialogs answered, "
              f"{monkey.starts} starts, in {time.monotonic() - began:.0f} s", flush=True)
    print(f"monkey passed: {total} events at {len(sizes)} screen sizes, seed {seed}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
