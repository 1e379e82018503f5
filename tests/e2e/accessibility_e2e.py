#!/usr/bin/env python3
"""End-to-end test of the program on the desktop's accessibility bus: the built program
full-screen on a private Xvfb at 800 x 600, registered on a private AT-SPI bus
(accessibility_bus.py), read and pressed through it with the Python AT-SPI client (pyatspi) as a
screen reader does.

On the start screen, in the chooser, on the kind step, the painting and done screens and in the
designer:
- the window's children are exactly the screen's buttons, grids, list, bars and lines, in the
  keyboard's order, each with its role and German name;
- every object anywhere below the window, each cell and list entry included, is visible and
  showing, lies on the screen, and a button's or a grid's place shows something drawn; no list
  and no name of a pattern file is left once the chooser has closed;
- pressing "Öffnen" through its action opens the chooser; "Fertig", "Spiegeln", "Abbrechen" and
  "Entwerfen" are pressed the same way;
- a wrong click on the painting grid (xdotool) is told: the status line's text changes to its
  explanation and the error counter to "Fehler: 1", each with its event;
- Tab and the arrows move the accessible focus with the keyboard's frame: the template's cells
  get the focus event one by one.

    accessibility_e2e.py --program PATH --build-dir DIR [--artifacts DIR] [--dump FILE]

With --dump the tree of each screen is written to FILE (as the README shows it). It runs with the
system's Python, for which python3-pyatspi is made.
"""

import argparse
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import accessibility_bus  # noqa: E402
import driver  # noqa: E402
from driver import EMPTY, MIRROR, Failure, Pattern, Session  # noqa: E402

W, H = 800, 600
ROAD_PATTERN = "Haus.mcp"  # a copy pattern, painted mirrored
TITLE = "Malen mit Zimbalu"
# The clock, once the first click started it: its seconds are the machine's.
CLOCK_RUNNING = re.compile(r"Zeit: \d+")

pyatspi = None  # imported once the bus's address is known: the client reads it when it starts
GLib = None


def check(condition, message):
    if not condition:
        raise Failure(message)


# ----------------------------------------------------------------------------------------------
# The client


class Node:
    """What the bus says of one object and everything below it."""

    def __init__(self, acc, depth=0):
        self.acc = acc
        self.role = acc.getRoleName()
        self.name = acc.name
        self.description = acc.description
        states = acc.getState()
        self.visible = states.contains(pyatspi.STATE_VISIBLE)
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        self.checked = states.contains(pyatspi.STATE_CHECKED)
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        try:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.extents = (e.x, e.y, e.width, e.height)
        except NotImplementedError:
            self.extents = None
        try:
            action = acc.queryAction()
            self.actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            self.actions = []
        self.value = None
        if self.role == "slider":
            self.value = acc.queryValue().currentValue
        self.children = [Node(acc.getChildAtIndex(i), depth + 1) for i in range(acc.childCount)]

    def all(self):
        yield self
        for child in self.children:
            yield from child.all()

    def child(self, name):
        found = [c for c in self.children if c.name == name]
        check(len(found) == 1, f"{len(found)} objects named {name!r} below {self.name!r}: "
                               f"{[c.name for c in self.children]}")
        return found[0]

    def line(self):
        x, y, w, h = self.extents or (0, 0, 0, 0)
        marks = [m for m, on in (("checked", self.checked), ("focused", self.focused)) if on]
        text = f"{self.role} „{self.name}“"
        if self.description:
            text += f" ({self.description})"
        if self.value is not None:
            text += f" value {self.value:g}"
        text += f"  {x},{y} {w}×{h}"
        if marks:
            text += "  [" + ", ".join(marks) + "]"
        return text


class Client:
    def __init__(self, bus):
        global pyatspi, GLib
        os.environ["AT_SPI_BUS_ADDRESS"] = bus.address
        os.environ.pop("DISPLAY", None)
        import pyatspi as client  # noqa: E402
        from gi.repository import GLib as glib  # noqa: E402
        pyatspi, GLib = client, glib
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._heard, "object:text-changed", "object:property-change:accessible-name",
            "focus:", "object:state-changed:focused")

    def _heard(self, event):
        try:
            source = event.source
            self.events.append((event.type, source.name, source.getRoleName(),
                                source.parent.name if source.parent else None, event.any_data))
        except Exception:  # an object gone meanwhile tells nothing
            pass

    def pump(self, seconds):
        """Lets the client take what the bus brought for a while."""
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def window(self, proc, timeout=60):
        """The program's window, once the program is on the bus."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.1)
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None or app.get_process_id() != proc.pid:
                    continue
                for k in range(app.childCount):
                    window = app.getChildAtIndex(k)
                    if window is not None and window.name == TITLE:
                        return window
            time.sleep(0.3)
        raise Failure(f"the program's window {TITLE!r} did not appear on the accessibility bus")

    def tree(self, window):
        """The window's tree as the bus says it now."""
        window.clear_cache()
        return Node(window)

    def events_since(self, start):
        return self.events[start:]


# ----------------------------------------------------------------------------------------------
# A screen as it must be heard


def pattern_files(session):
    folder = os.path.join(session.folder, "Reihen")
    return sorted((n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n))),
                  key=lambda n: n.casefold())


def matches(expected, name):
    return expected.fullmatch(name) is not None if isinstance(expected, re.Pattern) \
        else expected == name


def overlaps(a, b):
    ax, ay, aw, ah = a or (0, 0, 0, 0)
    bx, by, bw, bh = b or (0, 0, 0, 0)
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def tree_problems(session, tree, shot, expected, chooser=False):
    """What is wrong with the tree of a screen: its children against `expected` ((role, name)
    pairs, a name may be a pattern), and every object below it against the screenshot."""
    wrong = []
    seen = [(c.role, c.name) for c in tree.children]
    if len(seen) != len(expected) or not all(
            role == want_role and matches(want_name, name)
            for (role, name), (want_role, want_name) in zip(seen, expected)):
        wrong.append(f"the window's children are {seen}, not {expected}")
        return wrong
    files = set(pattern_files(session))
    lists = [n for n in tree.children if n.role == "list"]
    for node in tree.all():
        if node is tree:
            continue
        # The list's entries scrolled out of it are not shown until they are scrolled in.
        if node.role == "list item" and lists and not overlaps(node.extents, lists[0].extents):
            continue
        if not (node.visible and node.showing):
            wrong.append(f"{node.role} {node.name!r} is on the bus but not showing")
        x, y, w, h = node.extents or (0, 0, 0, 0)
        if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > W or y + h > H:
            wrong.append(f"{node.role} {node.name!r} lies at {node.extents}, not on the screen")
        if not chooser and (node.role in ("list", "list item") or node.name in files):
            wrong.append(f"a ghost of the chooser's list: {node.role} {node.name!r}")
    for node in tree.children:
        x, y, w, h = node.extents or (0, 0, 0, 0)
        if node.role in ("push button", "table", "slider", "list") and w > 0 and h > 0:
            drawn = session.non_tile_count(shot, x, y, min(w, W - x), min(h, H - y))
            if drawn < min(50, w * h // 4):
                wrong.append(f"{node.role} {node.name!r} at {node.extents}: nothing drawn there")
        if node.role == "push button" and not node.actions:
            wrong.append(f"push button {node.name!r} has no action")
        if node.role == "table" and node.children and not all(c.actions for c in node.children):
            wrong.append(f"a cell of {node.name!r} has no action")
    return wrong


def hear_screen(session, client, window, what, expected, dump, chooser=False, timeout=30):
    """Waits until the screen is heard as expected; returns its tree."""
    deadline = time.monotonic() + timeout
    while True:
        client.pump(0.2)
        shot = session.screenshot()
        tree = client.tree(window)
        wrong = tree_problems(session, tree, shot, expected, chooser)
        if not wrong:
            break
        if time.monotonic() > deadline:
            session.last_shot = shot
            raise Failure(f"{what}: " + "; ".join(wrong[:6]))
        time.sleep(0.3)
    if dump is not None:
        dump.append(f"{what}:")
        dump.append(f"  {tree.line()}")
        for child in tree.children:
            dump.append(f"    {child.line()}")
            if child.children:
                first = child.children[0]
                dump.append(f"      {len(child.children)} × {first.role}, the first: "
                            f"{first.line()}")
        dump.append("")
    return tree


def press(client, tree, name):
    """Presses the window's child of that name through its action, as a screen reader does."""
    node = tree.child(name)
    check(node.actions, f"{name!r} has no action")
    node.acc.queryAction().doAction(0)
    client.pump(0.2)


def wait_for_event(client, start, what, heard, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        client.pump(0.1)
        for event in client.events_since(start):
            if heard(event):
                return event
    raise Failure(f"{what} was not heard; the events: {client.events_since(start)[-12:]}")


# ----------------------------------------------------------------------------------------------
# The road


def BUTTON(name):
    return ("push button", name)


def LABEL(name):
    return ("label", name)


def run(session, bus, dump):
    L = session.layout
    session.extra_env.update(bus.program_env())
    # The client listens before the program starts, which asks the registry at its start which
    # events anyone listens for and sends only those.
    client = Client(bus)
    proc = driver.start_program(session)
    window = client.window(proc)

    hear_screen(session, client, window, "start screen", [
        BUTTON("Sound"), BUTTON("Öffnen"), BUTTON("Entwerfen"), BUTTON("Ende"),
        ("table", "Malfeld"), LABEL("Klicke auf ÖFFNEN und wähle ein Muster!")], dump)

    # Öffnen through the bus opens the chooser: its list reads the pattern files.
    press(client, client.tree(window), "Öffnen")
    chooser = [BUTTON("Sound"), BUTTON("Abbruch"), BUTTON("Fertig"), ("list", "Muster"),
               LABEL("Wähle ein Muster und klicke auf FERTIG!")]
    tree = hear_screen(session, client, window, "chooser", chooser, dump, chooser=True)
    entries = [n.name for n in tree.child("Muster").children]
    check(entries == pattern_files(session),
          f"the chooser's list reads {entries}, not the pattern files {pattern_files(session)}")

    # A click on the pattern's line previews it on the template.
    index = driver.pattern_index(os.path.join(session.folder, "Reihen"), ROAD_PATTERN)
    session.click(*L.list_line(index))
    session.park_pointer()
    pattern = Pattern(os.path.join(session.folder, "Reihen", ROAD_PATTERN))
    session.expect(f"preview of {ROAD_PATTERN}",
                   lambda s: driver.template_problems(session, s, pattern))
    tree = hear_screen(session, client, window, "chooser with the pattern shown",
                       chooser[:3] + [("table", "Vorlage")] + chooser[3:], None, chooser=True)

    # Fertig through the bus: the kind step. The list has gone from the bus with the chooser.
    press(client, tree, "Fertig")
    kinds = [BUTTON(k) for k in ("Nachmalen", "Spiegeln", "Weitermalen", "Stürzen",
                                 "Rechts kippen", "Links kippen")]
    kind_step = [BUTTON("Abbruch"), BUTTON("Fertig")] + kinds + [
        LABEL("Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!")]
    tree = hear_screen(session, client, window, "kind step", kind_step, dump)
    check(tree.child("Nachmalen").checked and not tree.child("Spiegeln").checked,
          "the copy pattern's own kind is not the one checked")
    press(client, tree, "Spiegeln")
    deadline = time.monotonic() + 15
    while True:
        tree = client.tree(window)
        if tree.child("Spiegeln").checked and not tree.child("Nachmalen").checked:
            break
        check(time.monotonic() < deadline, "Spiegeln, pressed through the bus, is not checked")
        client.pump(0.2)
    left, top, width, height = L.kind_frame(MIRROR)
    session.expect("the red frame around Spiegeln", lambda s: [] if s.pixel(
        left, top + height // 2) == driver.FRAME_RED else ["Spiegeln is not framed"])

    press(client, tree, "Fertig")
    painting = [BUTTON("Sound"), BUTTON("Spiegeln"), BUTTON("Lösung zeigen"), BUTTON("Abbrechen"),
                ("table", "Vorlage"), ("table", "Malfeld"),
                LABEL("Wähle eine Farbe in der Vorlage und spiegle sie im rechten Feld!"),
                LABEL("Richtige: 0"), LABEL("Fehler: 0"), LABEL("Zeit: 0"),
                LABEL(re.compile("Malfarbe: .+"))]
    tree = hear_screen(session, client, window, "painting screen", painting, dump)
    template = tree.child("Vorlage")
    check(len(template.children) == pattern.columns * pattern.rows,
          f"the template has {len(template.children)} cells, not {pattern.columns} × "
          f"{pattern.rows}")

    # A click where the mirrored pattern has nothing: its explanation is told, and the error.
    expected = pattern.solution(MIRROR)
    empty = next((c, r) for r in range(pattern.rows) for c in range(pattern.columns)
                 if expected.get((c, r), EMPTY) == EMPTY)
    explanation = "Diese Stelle ist in der Vorlage leer!"
    start = len(client.events)
    session.click(*L.for_pattern(pattern).paint_cell(*empty))
    session.park_pointer()
    wait_for_event(client, start, f"the explanation {explanation!r}", lambda e: (
        e[0].startswith("object:text-changed:insert") and e[4] == explanation) or (
        e[0] == "object:property-change:accessible-name" and e[1] == explanation))
    wait_for_event(client, start, "the error counted", lambda e: e[1] == "Fehler: 1")
    tree = hear_screen(session, client, window, "painting screen after a wrong click",
                       painting[:6] + [LABEL(explanation), LABEL("Richtige: 0"),
                                       LABEL("Fehler: 1"), LABEL(CLOCK_RUNNING), painting[-1]],
                       None)

    # The keyboard's frame is the focus: the first Tab shows it on the template's first cell,
    # Right moves it to the next.
    start = len(client.events)
    session.key("Tab")
    first = wait_for_event(client, start, "the focus on the template's first cell", lambda e: (
        e[0].startswith("focus") and e[2] == "table cell" and e[3] == "Vorlage"
        and e[1].startswith("Zeile 1, Spalte 1, ")))
    start = len(client.events)
    session.key("Right")
    wait_for_event(client, start, "the focus on the template's second cell", lambda e: (
        e[0].startswith("focus") and e[2] == "table cell" and e[3] == "Vorlage"
        and e[1].startswith("Zeile 1, Spalte 2, ")))
    check(first[1] != "", "the focused cell has no name")

    # Abbrechen and Entwerfen through the bus: the designer.
    press(client, client.tree(window), "Abbrechen")
    tree = hear_screen(session, client, window, "done screen", [
        BUTTON("Sound"), BUTTON("Noch einmal"), BUTTON("Öffnen"), BUTTON("Muster spiegeln"),
        BUTTON("Entwerfen"), BUTTON("Ende"), ("table", "Vorlage"), ("table", "Malfeld"),
        LABEL("Richtige: 0"), LABEL("Fehler: 1"), LABEL(CLOCK_RUNNING)], dump)
    press(client, tree, "Entwerfen")
    panel = [BUTTON(k) for k in ("Nachmalen", "Spiegeln", "Weitermalen", "Stürzen",
                                 "Rechts drehen", "Links drehen")]
    tree = hear_screen(session, client, window, "designer", [
        BUTTON("Neu"), BUTTON("Speichern"), BUTTON("Öffnen"), BUTTON("Drucken"),
        BUTTON("Abbruch"), BUTTON("Fertig"), ("table", "Entwurf")] + panel + [
        ("table", "Malkasten"), BUTTON("Radierer"), BUTTON("Weitere Farben"), BUTTON("Pipette"),
        ("slider", "Größe des Musters"), LABEL(re.compile("Malfarbe: .+"))], dump)
    design = tree.child("Entwurf")
    size = tree.child("Größe des Musters").value
    check(len(design.children) == size * size,
          f"the size bar says {size}, the design has {len(design.children)} cells")
    check(len(tree.child("Malkasten").children) == 36, "the paint box has not 36 swatches")

    check(proc.poll() is None, f"the program ended:\n{session.output(proc)}")
    text = session.output(proc)
    check("runtime error:" not in text and "Sanitizer" not in text,
          f"a sanitizer reported a fault of the program:\n{text}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts", default=None)
    parser.add_argument("--dump", default=None, help="write each screen's tree to this file")
    args = parser.parse_args()
    began = time.monotonic()
    dump = [] if args.dump else None
    try:
        with Session(args.program, args.build_dir, W, H, args.artifacts, "accessibility") as session:
            with accessibility_bus.AccessibilityBus(session) as bus:
                try:
                    run(session, bus, dump)
                except Failure:
                    print(bus.logs(), file=sys.stderr)
                    raise
    except Failure as failure:
        print(f"FAILED accessibility: {failure}", file=sys.stderr)
        return 1
    if dump is not None:
        with open(args.dump, "w") as out:
            out.write("\n".join(dump))
    print(f"passed accessibility in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
