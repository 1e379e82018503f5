"""Drives the built program in a real full-screen window on a private virtual screen.

Everything goes through the X server as a person would use it: the program is started from a
temporary copy of its folder, clicked with xdotool and looked at through screenshots of the root
window. Only the Python standard library is used, plus the programs Xvfb, xdotool and ImageMagick's
import.
"""

import os
import re
import pwd
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

EMPTY = (245, 245, 245)
TIME_BOX = (191, 191, 255)
RIGHT_BOX = (209, 255, 196)
ERROR_BOX = (252, 201, 150)
LIST_BACKGROUND = (254, 247, 194)
BOX_FACE = (254, 247, 194)  # message boxes wear the main window's colour
FRAME_RED = (255, 0, 0)
RECORD_SIZE = 3452

# Kinds as the pattern record stores them.
COPY, MIRROR, CONTINUE, UPSIDE_DOWN, TILT_RIGHT, TILT_LEFT = 1, 2, 3, 4, 5, 6


class Failure(Exception):
    pass


# ----------------------------------------------------------------------------------------------
# Pictures


class Image:
    """An RGB picture: rows of (r, g, b) bytes, top row first."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def crop(self, x, y, w, h):
        rows = [self.data[3 * ((y + j) * self.width + x):3 * ((y + j) * self.width + x + w)]
                for j in range(h)]
        return Image(w, h, b"".join(rows))

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.data[3 * y * self.width:3 * (y + 1) * self.width]
                       for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            out.write(chunk(b"IEND", b""))


def parse_ppm(blob):
    """A binary PPM (P6) as ImageMagick writes it."""
    fields, pos = [], 0
    while len(fields) < 4:
        while blob[pos:pos + 1].isspace():
            pos += 1
        if blob[pos:pos + 1] == b"#":
            pos = blob.index(b"\n", pos) + 1
            continue
        end = pos
        while not blob[end:end + 1].isspace():
            end += 1
        fields.append(blob[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6":
        raise Failure("screenshot is not a binary PPM")
    width, height, maxval = int(fields[1]), int(fields[2]), int(fields[3])
    data = blob[pos:]
    if maxval > 255:
        data = bytes(data[i] for i in range(0, len(data), 2))
    return Image(width, height, data[:3 * width * height])


FRAME_YELLOW = (255, 255, 0)
_YELLOW_RUN = re.compile(rb"(?:\xff\xff\x00){12,}")


def focus_frames(shot):
    """The rectangles the keyboard's focus frame surrounds on a screenshot, as (left, top, width,
    height). The frame is a ring of five pixels outside its rectangle: black, three of yellow,
    black; its top and bottom edges are found as three rows of yellow between two black ones."""
    black, yellow = (0, 0, 0), FRAME_YELLOW
    edges = {}
    for match in _YELLOW_RUN.finditer(shot.data):
        start = match.start() + (-match.start()) % 3
        a, y = (start // 3) % shot.width, (start // 3) // shot.width
        b = a + (match.end() - start) // 3 - 1
        if b >= shot.width or not 0 < y < shot.height - 3:
            continue
        x = (a + b) // 2
        if (shot.pixel(x, y - 1) == black and shot.pixel(x, y + 1) == yellow and
                shot.pixel(x, y + 2) == yellow and shot.pixel(x, y + 3) == black):
            edges.setdefault((a, b), []).append(y)
    frames = []
    for (a, b), rows in edges.items():
        rows.sort()
        for top, bottom in zip(rows, rows[1:]):
            # Between a ring's top and bottom edge its yellow runs down both sides.
            if all(shot.pixel(a, y) == yellow and shot.pixel(b, y) == yellow
                   for y in range(top, bottom)):
                frames.append((a + 4, top + 4, b - a - 7, bottom - top - 5))
    return frames


def framed_problems(shot, what, rect, slack=2):
    """Whether the focus frame surrounds the rectangle (within a few pixels)."""
    x, y, w, h = rect
    frames = focus_frames(shot)
    for fx, fy, fw, fh in frames:
        if abs(fx - x) <= slack and abs(fy - y) <= slack and abs(fx + fw - x - w) <= slack and \
                abs(fy + fh - y - h) <= slack:
            return []
    return [f"no focus frame around {what} {rect}; frames around {frames}"]


def read_bmp(path):
    """An uncompressed 24- or 32-bit BMP, as the program's picture tool writes them."""
    blob = open(path, "rb").read()
    offset = struct.unpack_from("<I", blob, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", blob, 18)
    if bits not in (24, 32):
        raise Failure(f"{path}: {bits}-bit BMP not supported")
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for row in range(abs(height)):
        source = abs(height) - 1 - row if height > 0 else row
        start = offset + source * stride
        line = bytearray()
        for x in range(width):
            b, g, r = blob[start + x * step:start + x * step + 3]
            line += bytes((r, g, b))
        rows.append(bytes(line))
    return Image(width, abs(height), b"".join(rows))


def glyph_mask(image, box_colour):
    """The pixels of a counter box that are not its fill colour: the shape of the number."""
    return frozenset((x, y) for y in range(image.height) for x in range(image.width)
                     if image.pixel(x, y) != box_colour)


# ----------------------------------------------------------------------------------------------
# Pattern files


class Pattern:
    def __init__(self, path):
        blob = open(path, "rb").read()
        if len(blob) != RECORD_SIZE:
            raise Failure(f"{path}: {len(blob)} bytes, not a pattern record")
        self.path = path
        self.columns, self.rows = blob[0], blob[1]
        self.kind = blob[3448]
        self.cells = {}
        for c in range(self.columns):
            for r in range(self.rows):
                o = 4 + 4 * (21 * c + r)
                self.cells[(c, r)] = tuple(blob[o:o + 3])

    def solution(self, kind):
        """The finished painting for the kinds whose rule moves cells without repeating them."""
        C, R = self.columns, self.rows
        rule = {
            COPY: lambda c, r: (c, r),
            MIRROR: lambda c, r: (C - 1 - c, r),
            UPSIDE_DOWN: lambda c, r: (c, R - 1 - r),
            TILT_RIGHT: lambda c, r: (C - 1 - r, c),
            TILT_LEFT: lambda c, r: (r, C - 1 - c),
        }[kind]
        return {rule(c, r): colour for (c, r), colour in self.cells.items()}

    def colours(self):
        """Each colour of the template once, with the first template cell that holds it."""
        first = {}
        for r in range(self.rows):
            for c in range(self.columns):
                colour = self.cells[(c, r)]
                if colour != EMPTY and colour not in first:
                    first[colour] = (c, r)
        return first


# ----------------------------------------------------------------------------------------------
# Places on the screen, from the program's layout rules


class Layout:
    def __init__(self, width, height, columns=11, rows=11, fit=True):
        self.W, self.H = width, height
        self.columns, self.rows = columns, rows
        self.grid_top = 80 if height <= 600 else 110
        self.cell = (width - 140) // (2 * columns)
        if fit:
            # On wide screens the cells shrink so that the grids' frame ends above the status
            # band.
            self.cell = min(self.cell, (height - 165 - self.grid_top) // rows)
        self.template_left = (width - 2 * columns * self.cell - 60) // 2
        self.paint_left = self.template_left + columns * self.cell + 60
        self.button_top = height - 95
        self.caption_top = self.button_top + 50
        self.right_count_left = width // 2 + 65
        self.error_count_left = self.right_count_left + 125
        self.time_count_left = self.right_count_left + 230
        self.counter_top = self.grid_top - 40
        self.esc_left = width - 155
        self.ok_left = width - 80
        self.end_left = width - 100
        self.status_top = height - 135

    def for_pattern(self, pattern):
        return Layout(self.W, self.H, pattern.columns, pattern.rows)

    def template_cell(self, c, r):
        return (self.template_left + c * self.cell + self.cell // 2,
                self.grid_top + r * self.cell + self.cell // 2)

    def paint_cell(self, c, r):
        return (self.paint_left + c * self.cell + self.cell // 2,
                self.grid_top + r * self.cell + self.cell // 2)

    # The file list lies over the painting grid of an 11 x 11 pattern, with 24-pixel lines.
    def list_line(self, index):
        start = Layout(self.W, self.H)
        return start.paint_left + 60, start.grid_top + 24 * index + 12

    def list_area(self):
        start = Layout(self.W, self.H)
        return start.paint_left, start.grid_top, 11 * start.cell, 11 * start.cell

    # Buttons of the bottom row: the centre of each clickable area.
    def open_button(self, left=None):
        return (self.W // 2 - 30 if left is None else left) + 27, self.button_top + 37

    # Buttons of the bottom row as the rectangles that take their clicks: left, top, width,
    # height.
    def open_button_rect(self):
        return self.W // 2 - 30, self.button_top, 55, 75

    def chooser_done_rect(self):
        return self.ok_left, self.button_top, 77, 75

    def done_again_rect(self):
        # On the done screen Öffnen moves left to make room, and "Noch einmal" stands before it.
        return self.W // 2 - 230, self.button_top, 64, 75

    def template_cell_rect(self, c, r):
        return (self.template_left + c * self.cell, self.grid_top + r * self.cell, self.cell,
                self.cell)

    def chooser_cancel(self):
        return self.esc_left + 28, self.button_top + 37

    def chooser_done(self):
        return self.ok_left + 38, self.button_top + 37

    def kind_bar_left(self, kind):
        # About a hundred apart, ending left of the cancel button; on a screen too narrow for
        # that beside the small mascot (x 5 to 97) the row begins right of it, the pictures
        # closer together, the last one at the latest touching the cancel button.
        e = self.esc_left - 10
        lefts = [e - d for d in (625, 520, 420, 315, 210, 105)]
        mascot_right = 5 + 93
        if lefts[0] < mascot_right:
            last = min(max(lefts[5], mascot_right + 5 * 92), self.esc_left - 92)
            lefts = [mascot_right + (last - mascot_right) * k // 5 for k in range(6)]
        return lefts[kind - 1]

    def kind_frame(self, kind):
        """The kind's clickable frame on the kind bar: left, top, width, height."""
        return self.kind_bar_left(kind), self.button_top - 5, 92, 74

    # Counter boxes: left, top, width, height.
    def time_box(self):
        return self.time_count_left + 50, self.counter_top, 35, 25

    def right_box(self):
        return self.right_count_left + 80, self.counter_top, 30, 25

    def error_box(self):
        return self.error_count_left + 65, self.counter_top, 30, 25


# ----------------------------------------------------------------------------------------------
# The virtual screen and the program on it


def _tool(name):
    for folder in ("/usr/sbin", "/usr/bin", "/sbin", "/bin"):
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    found = shutil.which(name)
    if not found:
        raise Failure(f"{name} is not installed")
    return found


class Session:
    """A private Xvfb, a private program folder and runtime folder, and the programs started."""

    def __init__(self, program, build_dir, width, height, artifacts=None, name="e2e"):
        self.program_source = program
        self.build_dir = build_dir
        self.W, self.H = width, height
        self.layout = Layout(width, height)
        self.name = name
        self.artifacts = artifacts
        self.temp = tempfile.mkdtemp(prefix="zimbalu-e2e-")
        self.folder = os.path.join(self.temp, "Zimbalu")
        self.runtime = os.path.join(self.temp, "runtime")
        self.xvfb = None
        self.display = None
        self.programs = []
        self.tile = None
        # More variables for the programs' environment, such as the print server to use; None
        # removes a variable.
        self.extra_env = {}
        self.user = None  # the account the programs run as; None: the test's own

    # -- set-up and clean-up

    def __enter__(self):
        try:
            self._copy_program()
            os.mkdir(self.runtime, 0o700)
            self._start_xvfb()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None and not issubclass(kind, KeyboardInterrupt):
            self.keep_evidence()
        self.close()

    def _copy_program(self):
        os.mkdir(self.folder)
        shutil.copy2(self.program_source, os.path.join(self.folder, "zimbalu"))
        for sub in ("Bilder", "Reihen"):
            shutil.copytree(os.path.join(self.build_dir, sub), os.path.join(self.folder, sub))
        self.program = os.path.join(self.folder, "zimbalu")
        self.tile = read_bmp(os.path.join(self.folder, "Bilder", "back2.bmp"))

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb_log = open(os.path.join(self.temp, "xvfb.log"), "wb")
        self.xvfb = subprocess.Popen(
            [_tool("Xvfb"), "-displayfd", str(write_end), "-screen", "0",
             f"{self.W}x{self.H}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self.xvfb_log,
            stderr=subprocess.STDOUT, start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            if not ready:
                raise Failure("Xvfb did not report its display number")
            part = os.read(read_end, 16)
            if not part:
                raise Failure("Xvfb ended before it was ready: " +
                              open(self.xvfb_log.name, errors="replace").read())
            number += part
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def close(self):
        for proc in self.programs:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.temp, ignore_errors=True)

    # -- the program

    def env(self, with_display=True):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        env["XDG_CONFIG_HOME"] = os.path.join(self.temp, "config")
        env["XDG_CACHE_HOME"] = os.path.join(self.temp, "cache")
        # The user's own data (a design kept for recovery among them) is the session's: one test
        # must not find what another left.
        env["XDG_DATA_HOME"] = os.path.join(self.temp, "data")
        env["SDL_AUDIODRIVER"] = "dummy"
        # The virtual screen has no session bus. Without an address libdbus (through SDL on the
        # audio thread) would start one by forking a helper, and in a sanitized build such a
        # forked child can hang for ever on an allocator lock another thread held at the fork,
        # leaving the program waiting for it. An address that leads nowhere fails at once.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.temp, "no-session-bus")
        # A sanitized build reports leaks at exit; the one of the system's libdbus is not ours.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"),
                                                     f"suppressions={suppressions}",
                                                     "print_suppressions=0"]))
        if with_display:
            env["DISPLAY"] = self.display
        for name, value in self.extra_env.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env

    def run_programs_as(self, user):
        """The programs started from now on run as `user`, an ordinary account, while the test
        runs as root: the program's folder and the private folders become theirs, and their
        home lies in the temporary folder too."""
        self.user = pwd.getpwnam(user)
        home = os.path.join(self.temp, "home")
        os.makedirs(home, exist_ok=True)
        os.chmod(self.temp, 0o755)
        for folder, subfolders, files in os.walk(self.temp):
            for name in [folder] + [os.path.join(folder, n) for n in subfolders + files]:
                os.lchown(name, self.user.pw_uid, self.user.pw_gid)
        self.extra_env["HOME"] = home
        self.extra_env["USER"] = self.extra_env["LOGNAME"] = user

    def start(self, with_display=True):
        index = len(self.programs)
        log = open(os.path.join(self.temp, f"program{index}.log"), "wb")
        account = {} if self.user is None else {
            "user": self.user.pw_uid, "group": self.user.pw_gid, "extra_groups": []}
        proc = subprocess.Popen([self.program], cwd=self.folder, env=self.env(with_display),
                                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                **account)
        proc.log_path = log.name
        self.programs.append(proc)
        return proc

    def output(self, proc):
        return open(proc.log_path, "rb").read().decode(errors="replace")

    def wait_exit(self, proc, timeout):
        try:
            return proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")

    def windows(self, proc):
        """The visible top-level windows of a process: (id, x, y, width, height)."""
        found = subprocess.run([_tool("xdotool"), "search", "--onlyvisible", "--pid",
                                str(proc.pid)], env=self.env(), capture_output=True, text=True)
        result = []
        for wid in found.stdout.split():
            geo = subprocess.run([_tool("xdotool"), "getwindowgeometry", "--shell", wid],
                                 env=self.env(), capture_output=True, text=True).stdout
            values = dict(line.split("=", 1) for line in geo.split() if "=" in line)
            if "WIDTH" in values:
                result.append((wid, int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                               int(values["HEIGHT"])))
        return result

    # -- input and output

    def pointer(self):
        found = subprocess.run([_tool("xdotool"), "getmouselocation", "--shell"], env=self.env(),
                               capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in found.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move(self, x, y):
        # xdotool's --sync waits for a movement, so it is not asked for one that is not needed.
        if self.pointer() != (x, y):
            subprocess.run([_tool("xdotool"), "mousemove", "--sync", str(x), str(y)],
                           env=self.env(), check=True)

    def click(self, x, y, button=1):
        self.move(x, y)
        subprocess.run([_tool("xdotool"), "click", str(button)], env=self.env(), check=True)

    def focus(self):
        """The window that has the keyboard focus."""
        return subprocess.run([_tool("xdotool"), "getwindowfocus", "-f"], env=self.env(),
                              capture_output=True, text=True).stdout.strip()

    def key(self, name):
        """Presses and releases a key, which goes to the window under the pointer."""
        subprocess.run([_tool("xdotool"), "key", name], env=self.env(), check=True)

    def park_pointer(self):
        """Moves the pointer to the bottom-right corner, where nothing is clickable, so that no
        hint window covers what a screenshot should show."""
        self.move(self.W - 1, self.H - 1)

    def screenshot(self):
        shot = subprocess.run([_tool("import"), "-display", self.display, "-window", "root",
                               "-depth", "8", "ppm:-"], capture_output=True)
        if shot.returncode != 0:
            raise Failure("screenshot failed: " + shot.stderr.decode(errors="replace"))
        return parse_ppm(shot.stdout)

    def settled_screenshot(self, timeout=30.0):
        """A screenshot once the screen has stopped changing: two in a row that are the same.
        A screen that is still being drawn would otherwise be taken as the reference."""
        deadline = time.monotonic() + timeout
        shot = self.screenshot()
        while True:
            time.sleep(0.3)
            again = self.screenshot()
            if again.data == shot.data:
                return again
            if time.monotonic() > deadline:
                self.last_shot = again
                raise Failure(f"the screen did not stop changing within {timeout:.0f} s")
            shot = again

    def save_screenshot_png(self, path, settled=True):
        """The screen as a PNG file; with settled, once it has stopped changing."""
        if settled:
            self.settled_screenshot()
        subprocess.run([_tool("import"), "-display", self.display, "-window", "root",
                        "-depth", "8", "+set", "date:create", "+set", "date:modify",
                        "-define", "png:exclude-chunks=date,time", path], check=True)

    def tile_colour(self, x, y):
        return self.tile.pixel(x % self.tile.width, y % self.tile.height)

    def expect(self, what, check, timeout=30.0):
        """Takes screenshots until check(shot) returns no problems; fails with the last problems
        and keeps the last screenshot when that does not happen in time."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.screenshot()
            problems = check(shot)
            if not problems:
                return shot
            if time.monotonic() > deadline:
                self.last_shot = shot
                shown = "; ".join(problems[:8]) + (f" (and {len(problems) - 8} more)"
                                                   if len(problems) > 8 else "")
                raise Failure(f"{what}: {shown}")
            time.sleep(0.2)

    def keep_evidence(self):
        if not self.artifacts:
            return
        try:
            os.makedirs(self.artifacts, exist_ok=True)
            shot = getattr(self, "last_shot", None)
            if shot is None and self.xvfb and self.xvfb.poll() is None:
                shot = self.screenshot()
            if shot is not None:
                path = os.path.join(self.artifacts, f"{self.name}.png")
                shot.save_png(path)
                print(f"screenshot kept: {path}", file=sys.stderr)
            for index, proc in enumerate(self.programs):
                text = self.output(proc)
                if text.strip():
                    print(f"--- output of program start {index}:\n{text}", file=sys.stderr)
        except Exception as problem:  # evidence is a help, never the failure itself
            print(f"could not keep evidence: {problem}", file=sys.stderr)

    # -- checks shared by the tests

    def background_problems(self, shot, points):
        wrong = []
        for x, y in points:
            if shot.pixel(x, y) != self.tile_colour(x, y):
                wrong.append(f"({x},{y}) is {shot.pixel(x, y)}, tile has {self.tile_colour(x, y)}")
        return wrong

    def non_tile_count(self, shot, left, top, width, height):
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if shot.pixel(x, y) != self.tile_colour(x, y))


# ----------------------------------------------------------------------------------------------
# Screens


def start_screen_ready(session):
    """The start screen: the open and end buttons' pictures lie in the bottom row and the
    status line has its text."""
    L = session.layout

    def check(shot):
        wrong = []
        for name, left in (("open", L.W // 2 - 30), ("end", L.end_left)):
            if session.non_tile_count(shot, left, L.button_top, 46, 50) < 100:
                wrong.append(f"the {name} button is not drawn")
        if session.non_tile_count(shot, 130, L.status_top, L.W - 130, 25) < 50:
            wrong.append("the status line is empty")
        return wrong
    return check


def wait_for_window(session, proc, timeout=60, wanted=lambda window: True,
                    what="window of the program"):
    """The program's visible windows that are `wanted`, once there is one."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise Failure(f"the program ended with exit code {proc.returncode} before its {what} "
                          f"appeared:\n{session.output(proc)}")
        windows = [w for w in session.windows(proc) if wanted(w)]
        if windows:
            return windows
        time.sleep(0.2)
    raise Failure(f"no {what} appeared")


def wait_for_box(session, proc, timeout=60):
    """The program's message box: its one window smaller than the screen."""
    return wait_for_window(session, proc, timeout,
                           lambda w: w[3] < session.W and w[4] < session.H, "message box")[0]


def focused(session, window):
    """Waits until the dialog has the keyboard focus, which the program gives it a moment after
    showing it: keys sent before would go to the main window."""
    deadline = time.monotonic() + 30
    while session.focus() != window[0]:
        if time.monotonic() >= deadline:
            raise Failure("the dialog did not get the keyboard focus")
        time.sleep(0.1)


def press(session, window, key, proc=None):
    """A key on a dialog. With proc, waits until the dialog has gone, so that the next one looked
    for is not the same."""
    wid = window[0]
    focused(session, window)
    session.key(key)
    deadline = time.monotonic() + 30
    while proc is not None and proc.poll() is None and any(
            w[0] == wid for w in session.windows(proc)):
        if time.monotonic() >= deadline:
            raise Failure(f"the dialog did not close after {key}")
        time.sleep(0.1)


def start_program(session):
    proc = session.start()
    wait_for_window(session, proc)
    session.park_pointer()
    session.expect("start screen", start_screen_ready(session), timeout=60)
    return proc


def list_shown(session, shot):
    """The chooser's file list covers the painting grid with its flat background."""
    left, top, width, height = session.layout.list_area()
    x = left + width - 24  # left of the list's scroll bar, right of the names
    flat = sum(1 for y in range(top + 2, top + height - 2, 3) if shot.pixel(x, y) == LIST_BACKGROUND)
    return flat >= (height - 4) // 3 - 2


def pattern_index(folder, file_name):
    """The line of a file in the chooser's list, which holds the folder's ordinary files."""
    names = sorted((n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n))),
                   key=lambda n: n.casefold())
    return names.index(file_name)


def open_pattern(session, file_name, below=None):
    """Start screen → chooser → the pattern's line → its preview on the template. Returns the
    pattern."""
    L = session.layout
    patterns = os.path.join(session.folder, "Reihen")
    pattern = Pattern(os.path.join(patterns, file_name))
    index = pattern_index(patterns, file_name)
    session.click(*L.open_button())
    session.park_pointer()
    session.expect("the chooser's file list", lambda s: [] if list_shown(session, s)
                   else ["the file list is not shown over the painting grid"])
    # A line below the list's visible part is reached from the last visible one with the arrow
    # key, which moves the selection and scrolls the list as a person would.
    visible = L.list_area()[3] // 24
    session.click(*L.list_line(min(index, visible - 1)))
    for _ in range(index - (visible - 1)):
        session.key("Down")
    session.park_pointer()
    session.expect(f"preview of {file_name}", lambda s: template_problems(session, s, pattern, below))
    return pattern


def template_problems(session, shot, pattern, below=None):
    """Template cells that do not show the pattern's colour; with below, only the cells whose
    centre lies above that line."""
    P = session.layout.for_pattern(pattern)
    wrong = []
    for (c, r), colour in pattern.cells.items():
        x, y = P.template_cell(c, r)
        if below is not None and y >= below:
            continue
        if shot.pixel(x, y) != colour:
            wrong.append(f"template cell ({c},{r}) at ({x},{y}) is {shot.pixel(x, y)}, not {colour}")
    return wrong


def paint_grid_problems(session, shot, pattern, expected, below=None):
    P = session.layout.for_pattern(pattern)
    wrong = []
    for c in range(pattern.columns):
        for r in range(pattern.rows):
            x, y = P.paint_cell(c, r)
            if below is not None and y >= below:
                continue
            want = expected.get((c, r), EMPTY)
            if shot.pixel(x, y) != want:
                wrong.append(f"painting cell ({c},{r}) at ({x},{y}) is {shot.pixel(x, y)}, "
                             f"not {want}")
    return wrong


def choose_kind(session, pattern, kind):
    """On the kind bar: clicks the kind's frame and waits for its preview and red frame."""
    L = session.layout
    left, top, width, height = L.kind_frame(kind)
    session.click(left + width // 2, top + height // 2)
    session.park_pointer()
    expected = pattern.solution(kind)

    def check(shot):
        wrong = paint_grid_problems(session, shot, pattern, expected)
        if shot.pixel(left, top + height // 2) != FRAME_RED:
            wrong.append(f"no red frame at the left edge ({left},{top + height // 2})")
        for other in range(1, 7):
            if other != kind:
                ol, ot, _, oh = L.kind_frame(other)
                # Looked for in the frame's second column: at 800 pixels the frames overlap their
                # neighbours by one column, where the chosen one's right edge may lie.
                if shot.pixel(ol + 1, ot + oh // 2) == FRAME_RED:
                    wrong.append(f"kind {other} is framed too")
        return wrong
    session.expect(f"kind {kind} chosen", check)


def counter_crops(session, shot):
    L = session.layout
    return {name: shot.crop(*box) for name, box in
            (("time", L.time_box()), ("right", L.right_box()), ("error", L.error_box()))}


def counter_box_problems(session, shot):
    """The three boxes lie at their places in their colours (checked at their corners, which no
    number reaches)."""
    wrong = []
    for name, colour, (left, top, width, height) in (
            ("time", TIME_BOX, session.layout.time_box()),
            ("right", RIGHT_BOX, session.layout.right_box()),
            ("error", ERROR_BOX, session.layout.error_box())):
        for x, y in ((left, top), (left + width - 2, top), (left, top + height - 1),
                     (left + width - 2, top + height - 1)):
            if shot.pixel(x, y) != colour:
                wrong.append(f"{name} box at ({x},{y}) is {shot.pixel(x, y)}, not {colour}")
        # Nothing of the box reaches beyond its right and bottom edges.
        if shot.pixel(left + width, top + height // 2) == colour:
            wrong.append(f"{name} box is wider than {width}")
    return wrong


def masks(session, shot):
    crops = counter_crops(session, shot)
    return {"time": glyph_mask(crops["time"], TIME_BOX),
            "right": glyph_mask(crops["right"], RIGHT_BOX),
            "error": glyph_mask(crops["error"], ERROR_BOX)}
