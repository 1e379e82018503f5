#!/usr/bin/env python3
"""The Debian package as a school installs it: installed with apt-get, started from the menu's
command by an ordinary user (not root) on a virtual screen, and used there through real clicks.

    package_test.py --deb PATH [--size WxH] [--artifacts DIR]

Runs as root: it installs the package, creates a user of its own, and removes both again at the
end, also when a step fails or the test is interrupted.
"""

import argparse
import filecmp
import grp
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
E2E = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e")
sys.path.insert(0, E2E)
import designer_e2e  # noqa: E402
import driver  # noqa: E402
from driver import EMPTY, Failure, Session, read_bmp  # noqa: E402

PACKAGE = "zimbalu"
INSTALLED = "/usr/lib/zimbalu"
COMMAND = "/usr/bin/zimbalu"
PATTERN = "Haus.mcp"
# The program's own colours in its message boxes: the face, and the frame of the default button.
BOX_FACE = driver.BOX_FACE
DEFAULT_FRAME = (248, 146, 38)
MASCOT_FUR = (255, 180, 66)
# What the program needs at run time besides the libraries dpkg-shlibdeps finds.
RUNTIME_PACKAGES = ("libsdl2-2.0-0", "libfluidsynth3", "timgm6mb-soundfont",
                    "fonts-liberation", "qt6-translations-l10n", "qt6-qpa-plugins")


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL, **options)


def apt_get(*arguments):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    # Another apt run on the machine is waited for, not failed on.
    run("apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=300", *arguments, env=env)


def installed(package):
    found = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", package],
                           capture_output=True, text=True)
    return found.returncode == 0 and found.stdout.startswith("ii")


# ----------------------------------------------------------------------------------------------
# The user and the program started as that user


class User:
    """An ordinary user with a home of her own, removed again with it; a member of `groups`
    besides her own group."""

    def __init__(self, role="test", groups=()):
        self.name = f"zimbalu-{role}-{os.getpid()}"[:32]
        extra = ["--groups", ",".join(groups)] if groups else []
        run("useradd", "--create-home", "--user-group", "--shell", "/bin/sh", *extra, self.name)
        entry = pwd.getpwnam(self.name)
        self.uid, self.gid, self.home = entry.pw_uid, entry.pw_gid, entry.pw_dir
        check(self.uid != 0, "the test user is root")

    def remove(self):
        # Whatever still runs as the user ends first; userdel refuses a user with processes.
        for pid in (int(entry) for entry in os.listdir("/proc") if entry.isdigit()):
            try:
                if os.stat(f"/proc/{pid}").st_uid == self.uid:
                    os.kill(pid, signal.SIGKILL)
            except (FileNotFoundError, ProcessLookupError):
                pass
        subprocess.run(["userdel", "--remove", self.name], capture_output=True)
        try:
            grp.getgrnam(self.name)
            subprocess.run(["groupdel", self.name], capture_output=True)
        except KeyError:
            pass


class InstalledSession(Session):
    """A private Xvfb on which the installed program runs as `user`, from the menu's command."""

    def __init__(self, user, width, height, artifacts, name, config_dirs=None):
        super().__init__(COMMAND, INSTALLED, width, height, artifacts, name)
        self.user = user
        # The pattern folder the program is expected to use, as the folder that holds its
        # Reihen/: the user's own.
        self.folder = os.path.join(user.home, ".local", "share", "zimbalu")
        # The system's configuration folders ($XDG_CONFIG_DIRS); None: the default.
        self.config_dirs = config_dirs

    def _copy_program(self):
        # Nothing is copied: the program is the installed one. Its folder holds the background
        # tile that the screen checks compare with.
        self.program = COMMAND
        self.tile = read_bmp(os.path.join(INSTALLED, "Bilder", "back2.bmp"))
        os.chmod(self.temp, 0o711)

    def __enter__(self):
        session = super().__enter__()
        os.chown(self.runtime, self.user.uid, self.user.gid)
        return session

    def user_env(self):
        env = {key: value for key, value in self.env().items()
               if not key.startswith("XDG_") or key == "XDG_RUNTIME_DIR"}
        env.update(HOME=self.user.home, USER=self.user.name, LOGNAME=self.user.name,
                   PATH="/usr/local/bin:/usr/bin:/bin", SHELL="/bin/sh")
        if self.config_dirs:
            env["XDG_CONFIG_DIRS"] = self.config_dirs
        return env

    def start(self, with_display=True, arguments=()):
        index = len(self.programs)
        log = open(os.path.join(self.temp, f"program{index}.log"), "wb")
        # setpriv replaces itself with the program, so the process id is the program's own.
        proc = subprocess.Popen(
            ["setpriv", f"--reuid={self.user.uid}", f"--regid={self.user.gid}", "--init-groups",
             "--", "zimbalu", *arguments],
            cwd=self.user.home, env=self.user_env(), stdin=subprocess.DEVNULL, stdout=log,
            stderr=subprocess.STDOUT)
        proc.log_path = log.name
        self.programs.append(proc)
        return proc


# ----------------------------------------------------------------------------------------------
# Message boxes on the screen


def press_default_button(session, box, what):
    """Clicks the box's default button, found by its orange frame, after checking that the box
    shows the program's face and the mascot of a question."""
    _, bx, by, bw, bh = box

    def look(shot):
        wrong = []
        if shot.pixel(bx + bw // 2, by + 4) != BOX_FACE:
            wrong.append(f"the box's face is {shot.pixel(bx + bw // 2, by + 4)}")
        fur = sum(1 for y in range(by, by + bh, 2) for x in range(bx, bx + bw // 3, 2)
                  if shot.pixel(x, y) == MASCOT_FUR)
        if fur < 40:
            wrong.append("no mascot beside the question")
        return wrong
    shot = session.expect(what, look)
    frame = [(x, y) for y in range(by, by + bh) for x in range(bx, bx + bw)
             if shot.pixel(x, y) == DEFAULT_FRAME]
    check(len(frame) > 50, f"{what}: no default button")
    xs, ys = [p[0] for p in frame], [p[1] for p in frame]
    session.click((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)


def press_ok_of_warning(session, proc, what, keep_as=None):
    """Waits for a message box with one button, keeps its picture (when a folder for pictures
    was given) and presses the button, found by its orange frame."""
    box = driver.wait_for_box(session, proc)
    _, bx, by, bw, bh = box
    session.park_pointer()

    def framed(shot):
        return [] if shot.pixel(bx + bw // 2, by + 4) == BOX_FACE else ["the box is not drawn"]
    shot = session.expect(what, framed)
    shot = session.settled_screenshot()
    if keep_as and SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        shot.crop(bx, by, bw, bh).save_png(os.path.join(SHOTS, keep_as))
    frame = [(x, y) for y in range(by, by + bh) for x in range(bx, bx + bw)
             if shot.pixel(x, y) == DEFAULT_FRAME]
    check(len(frame) > 50, f"{what}: no default button")
    xs, ys = [p[0] for p in frame], [p[1] for p in frame]
    session.click((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
    deadline = time.monotonic() + 30
    while any(w[0] == box[0] for w in session.windows(proc)):
        check(time.monotonic() < deadline, f"{what}: the box did not close")
        time.sleep(0.2)


def answer_file_dialog_before_a_box(session, proc, name):
    """Types a file name into the real file dialog and confirms it with Return, then waits for
    the dialog's window to go: a message box follows it."""
    dialog = designer_e2e.dialog_window(session, proc)
    designer_e2e.xdotool(session, "type", "--delay", "40", name)
    designer_e2e.xdotool(session, "key", "Return")
    deadline = time.monotonic() + 30
    while any(w[0] == dialog[0] for w in session.windows(proc)):
        check(time.monotonic() < deadline, "the file dialog did not close")
        time.sleep(0.2)


def folder_contents(folder):
    """Every file of a folder with its bytes."""
    return {name: open(os.path.join(folder, name), "rb").read()
            for name in sorted(os.listdir(folder))}


# Where the pictures of the school's message boxes are kept; None: nowhere.
SHOTS = None


# ----------------------------------------------------------------------------------------------
# The steps


def step_package_contents(deb):
    fields = run("dpkg-deb", "--field", deb, "Depends").stdout
    for needed in RUNTIME_PACKAGES + ("libqt6widgets6", "libc6"):
        check(needed in fields, f"the package does not depend on {needed}: {fields}")
    # The synthesizer is driven directly: none of SDL2_mixer's decoders is needed.
    check("libsdl2-mixer" not in fields, f"the package still depends on SDL2_mixer: {fields}")
    files = run("dpkg-deb", "--contents", deb).stdout
    for path in ("./usr/lib/zimbalu/zimbalu", "./usr/lib/zimbalu/Bilder/back2.bmp",
                 "./usr/lib/zimbalu/Bilder/tunes.sf2", "./usr/lib/zimbalu/Sprachen/zimbalu_en.qm",
                 "./usr/share/doc/zimbalu/copyright",
                 "./usr/share/doc/zimbalu/examples/zimbalu.conf",
                 f"./usr/lib/zimbalu/Reihen/{PATTERN}", "./usr/bin/zimbalu",
                 "./usr/share/applications/", "./usr/share/metainfo/",
                 "./usr/share/icons/hicolor/48x48/apps/", "./usr/share/icons/hicolor/256x256/apps/"):
        check(path in files, f"the package holds no {path}")


def step_install(deb):
    apt_get("install", "--no-install-recommends", deb)
    check(installed(PACKAGE), "the package is not installed")
    for package in RUNTIME_PACKAGES:
        check(installed(package), f"{package} was not installed with the package")
    check(os.path.realpath(shutil.which("zimbalu") or "") == os.path.join(INSTALLED, "zimbalu"),
          "the command zimbalu on the path is not the installed program")
    # The menu entry and the metadata as installed pass the desktops' validators.
    files = run("dpkg", "--listfiles", PACKAGE).stdout.split()
    entries = [f for f in files
               if f.startswith("/usr/share/applications/") and f.endswith(".desktop")]
    metadata = [f for f in files if f.startswith("/usr/share/metainfo/") and f.endswith(".xml")]
    check(len(entries) == 1 and len(metadata) == 1,
          f"not one menu entry and one metadata file: {entries} {metadata}")
    run("desktop-file-validate", entries[0])
    run("appstreamcli", "validate", "--no-net", metadata[0])
    for folder in (INSTALLED, os.path.join(INSTALLED, "Reihen")):
        check(os.stat(folder).st_uid == 0 and not os.stat(folder).st_mode & 0o022,
              f"{folder} may be written by others than root")


def step_start_and_create_the_users_folder(session, user):
    """The first start: the installed Reihen cannot be written, so the program offers the user's
    own folder; OK makes it, with the starter set in it."""
    proc = session.start()
    box = driver.wait_for_box(session, proc)
    patterns = os.path.join(session.folder, "Reihen")
    check(not os.path.exists(patterns), "the user's pattern folder exists before the question")
    session.park_pointer()
    press_default_button(session, box, "the pattern folder question")
    driver.wait_for_window(session, proc)
    session.park_pointer()
    session.expect("start screen", driver.start_screen_ready(session), timeout=60)
    # The end button is compared with this picture of it later: the finished one.
    session.end_button = session.settled_screenshot().crop(*end_button(session))

    check(os.path.isdir(patterns), f"{patterns} was not created")
    starters = sorted(os.listdir(os.path.join(INSTALLED, "Reihen")))
    check(starters and sorted(os.listdir(patterns)) == starters,
          f"the user's folder holds {sorted(os.listdir(patterns))}, not the starters {starters}")
    for name in starters:
        path = os.path.join(patterns, name)
        check(filecmp.cmp(path, os.path.join(INSTALLED, "Reihen", name), shallow=False),
              f"{name} differs from the installed starter")
        check(os.stat(path).st_uid == user.uid, f"{name} does not belong to the user")
    check(os.stat(patterns).st_uid == user.uid, "the pattern folder does not belong to the user")
    return proc


def step_paint_one_cell(session):
    """Chooser with a starter pattern, the kind bar, the painting screen, one painted cell."""
    pattern = open_exercise(session, PATTERN)
    P = session.layout.for_pattern(pattern)

    expected = pattern.solution(pattern.kind)
    colour, source = next(iter(pattern.colours().items()))
    cell = next(c for c, wanted in sorted(expected.items()) if wanted == colour != EMPTY)
    session.click(*P.template_cell(*source))
    session.click(*P.paint_cell(*cell))
    session.park_pointer()
    session.expect("one painted cell",
                   lambda shot: driver.paint_grid_problems(session, shot, pattern, {cell: colour}))


def step_design_and_save(session, proc, user):
    """Cancel the exercise, draw a pattern in the designer and save it through the real save
    dialog: the file lands in the user's own pattern folder and belongs to her. Fertig then
    leaves the designer with the new pattern."""
    L = session.layout
    left, top, width, height = end_button(session)
    session.click(left + width // 2, top + height // 2)  # Abbrechen: the done screen
    session.park_pointer()
    session.expect("the design button on the done screen", lambda shot: [] if session.non_tile_count(
        shot, L.W - 200, L.button_top, 60, 50) > 200 else ["no design button"])
    # The designer starts with the size of the pattern shown before (the starter pattern).
    before = open(os.path.join(INSTALLED, "Reihen", PATTERN), "rb").read()
    columns, rows = before[0], before[1]
    cell = min((L.W - 140) // (2 * columns), (L.H - 165 - L.grid_top) // rows)
    grid_left = (L.W - 2 * columns * cell - 60) // 2
    session.click(designer_e2e.DESIGN, designer_e2e.BUTTON_Y)
    session.park_pointer()
    designer_e2e.design_screen(session)
    colour = designer_e2e.pick_swatch(session, 2, 8)
    drawn = {(i, i): colour for i in range(min(columns, rows))}
    for c, r in drawn:
        session.click(grid_left + c * cell + cell // 2, L.grid_top + r * cell + cell // 2)
    session.park_pointer()
    session.expect("the drawing", lambda shot: [
        f"cell {c},{r}" for c, r in drawn
        if shot.pixel(grid_left + c * cell + cell // 2, L.grid_top + r * cell + cell // 2) != colour])
    session.click(designer_e2e.SAVE, designer_e2e.BUTTON_Y)
    designer_e2e.answer_file_dialog(session, proc, "diagonale")
    path = os.path.join(session.folder, "Reihen", "diagonale.mcp")
    # The record as the starter pattern's, with the drawing for its cells and the painting check.
    expected = bytearray(before)
    for c in range(41):
        for r in range(21):
            o = 4 + 4 * (21 * c + r)
            expected[o:o + 4] = bytes(drawn.get((c, r), EMPTY)) + b"\0"
    expected[3449] = 1
    designer_e2e.compare_bytes(designer_e2e.wait_for_file(path), bytes(expected), "diagonale.mcp")
    check(os.stat(path).st_uid == user.uid, "the saved pattern does not belong to the user")
    session.click(designer_e2e.OK, designer_e2e.BUTTON_Y)
    session.park_pointer()
    pattern = driver.Pattern(path)
    session.expect("the new pattern as the template",
                   lambda shot: driver.template_problems(session, shot, pattern))


def open_exercise(session, name):
    """The chooser, the pattern, Fertig twice: its painting screen."""
    pattern = driver.open_pattern(session, name)
    L = session.layout
    session.click(*L.chooser_done())
    session.park_pointer()
    session.expect("the kind bar", lambda shot: driver.paint_grid_problems(
        session, shot, pattern, pattern.solution(pattern.kind)))
    session.click(*L.chooser_done())
    session.park_pointer()
    session.expect("the painting screen",
                   lambda shot: driver.paint_grid_problems(session, shot, pattern, {}))
    return pattern


def end_button(session):
    return session.layout.end_left, session.layout.button_top, 53, 50


def step_end_program(session, proc):
    """Cancel the exercise, then the end button and Ja in its question: the program ends."""
    left, top, width, height = end_button(session)
    session.click(left + width // 2, top + height // 2)  # cancel lies in the end button's place
    session.park_pointer()
    session.expect("the end button on the done screen", lambda shot: [] if shot.crop(
        left, top, width, height).data == session.end_button.data else ["no end button"])
    session.click(left + width // 2, top + height // 2)
    box = driver.wait_for_box(session, proc)
    session.park_pointer()
    press_default_button(session, box, "the quit question")
    code = session.wait_exit(proc, 30)
    check(code == 0, f"the program ended with exit code {code}:\n{session.output(proc)}")


def step_design_kept_over_the_end(args, user):
    """A design drawn and not saved, the program then killed (a power cut) or sent SIGTERM (the
    desktop session ends) a few seconds later: the next start offers it again, Ja brings it back
    into the designer, and saved it is the design byte for byte. Nein removes what was kept."""
    kept = os.path.join(user.home, ".local", "share", "zimbalu", "Entwurf-ungespeichert.zimbalu")
    for how in (signal.SIGKILL, signal.SIGTERM, None):
        name = {signal.SIGKILL: "kill", signal.SIGTERM: "term", None: "nein"}[how]
        with InstalledSession(user, args.width, args.height, args.artifacts, f"kept-{name}") as s:
            proc = driver.start_program(s)
            drawn = draw_in_designer(s, from_start=True)
            deadline = time.monotonic() + 20
            while not os.path.exists(kept):
                check(time.monotonic() < deadline, "the unsaved design was not kept")
                time.sleep(0.2)
            os.kill(proc.pid, how or signal.SIGKILL)
            code = s.wait_exit(proc, 30)
            if how == signal.SIGTERM:
                check(code == 0, f"SIGTERM did not end the program cleanly: {code}")
            check(os.path.exists(kept), "the kept design went with the program")
        with InstalledSession(user, args.width, args.height, args.artifacts, f"back-{name}") as s:
            proc = s.start()
            box = driver.wait_for_box(s, proc)
            if how is None:
                driver.focused(s, box)
                designer_e2e.xdotool(s, "key", "alt+n")
                deadline = time.monotonic() + 30
                while any(w[0] == box[0] for w in s.windows(proc)):
                    check(time.monotonic() < deadline, "the offer did not close")
                    time.sleep(0.2)
                s.park_pointer()
                s.expect("start screen", driver.start_screen_ready(s), timeout=60)
                check(not os.path.exists(kept), "Nein did not remove the kept design")
                continue
            s.park_pointer()
            press_default_button(s, box, "the offer of the kept design")
            designer_e2e.design_screen(s)
            designer_e2e.template_shows(s, drawn, "the design brought back")
            s.click(designer_e2e.SAVE, designer_e2e.BUTTON_Y)
            designer_e2e.answer_file_dialog(s, proc, f"gerettet-{name}")
            path = os.path.join(s.folder, "Reihen", f"gerettet-{name}.mcp")
            designer_e2e.compare_bytes(designer_e2e.wait_for_file(path),
                                       designer_e2e.expected_record(11, 11, 0, 1, drawn),
                                       f"gerettet-{name}.mcp")
            deadline = time.monotonic() + 10
            while os.path.exists(kept):
                check(time.monotonic() < deadline, "the kept design stayed after the save")
                time.sleep(0.2)
            os.kill(proc.pid, signal.SIGKILL)
            s.wait_exit(proc, 30)


def write_configuration(folder, class_folder, results_folder=None):
    """A system configuration folder (for $XDG_CONFIG_DIRS) that names the class folder, and
    the results folder where one is given."""
    os.makedirs(os.path.join(folder, "zimbalu"), exist_ok=True)
    with open(os.path.join(folder, "zimbalu", "zimbalu.conf"), "w") as conf:
        conf.write(f"# Klassenordner\n[Muster]\nOrdner={class_folder}\n")
        if results_folder:
            conf.write(f"# Ergebnisse\n[Ergebnisse]\nOrdner={results_folder}\n")
    os.chmod(folder, 0o755)
    os.chmod(os.path.join(folder, "zimbalu"), 0o755)


def draw_in_designer(session, from_start):
    """The design button (on the start or the done screen), one swatch and a diagonal of three
    cells on the 11 x 11 template. Returns the cells drawn."""
    session.click(designer_e2e.DESIGN, designer_e2e.BUTTON_Y)
    session.park_pointer()
    designer_e2e.design_screen(session)
    colour = designer_e2e.pick_swatch(session, 1, 9 if from_start else 5)
    drawn = {(i, i): colour for i in range(3)}
    for c, r in drawn:
        session.click(*designer_e2e.template_cell(c, r))
    session.park_pointer()
    designer_e2e.template_shows(session, drawn, "the drawing")
    return drawn


def step_teacher_saves_into_the_class_folder(args, teacher, group, classroom, config):
    """The teacher, a member of the group that may write the class folder, starts the program:
    no question about a folder of her own; she draws a pattern and saves it through the real
    save dialog into the class folder."""
    with InstalledSession(teacher, args.width, args.height, args.artifacts, "teacher",
                          config) as session:
        session.folder = os.path.dirname(classroom)  # the chooser shows the class folder
        proc = driver.start_program(session)
        drawn = draw_in_designer(session, from_start=True)
        session.click(designer_e2e.SAVE, designer_e2e.BUTTON_Y)
        designer_e2e.answer_file_dialog(session, proc, "klasse")
        path = os.path.join(classroom, "klasse.mcp")
        blob = designer_e2e.wait_for_file(path)
        designer_e2e.compare_bytes(blob, designer_e2e.expected_record(11, 11, 0, 1, drawn),
                                   "klasse.mcp")
        check(os.stat(path).st_uid == teacher.uid, "the class pattern is not the teacher's")
        check(os.stat(path).st_gid == grp.getgrnam(group).gr_gid,
              "the class pattern does not belong to the teachers' group")
        check(not os.path.exists(os.path.join(teacher.home, ".local", "share", "zimbalu")),
              "a pattern folder of the teacher's own was made")
    return drawn


def step_second_teacher_changes_it(args, teacher, classroom, config):
    """A second teacher of the group opens the first teacher's pattern in the designer, draws a
    cell more and saves it under its name: the pattern is the group's to change. It is hers now,
    and the group's to change again."""
    path = os.path.join(classroom, "klasse.mcp")
    check(os.stat(path).st_mode & 0o020, "the first teacher's pattern is not the group's to write")
    with InstalledSession(teacher, args.width, args.height, args.artifacts, "teacher2",
                          config) as session:
        session.folder = os.path.dirname(classroom)
        proc = driver.start_program(session)
        session.click(designer_e2e.DESIGN, designer_e2e.BUTTON_Y)
        session.park_pointer()
        designer_e2e.design_screen(session)
        session.click(designer_e2e.OPEN, designer_e2e.BUTTON_Y)
        designer_e2e.answer_file_dialog(session, proc, "klasse.mcp")
        colour = designer_e2e.pick_swatch(session, 0, 0)
        session.click(*designer_e2e.template_cell(6, 6))
        session.park_pointer()
        designer_e2e.template_shows(session, {(6, 6): colour}, "the cell drawn")
        session.click(designer_e2e.SAVE, designer_e2e.BUTTON_Y)
        designer_e2e.dialog_window(session, proc)
        designer_e2e.xdotool(session, "key", "ctrl+a")
        answer_file_dialog_before_a_box(session, proc, "klasse")
        box = driver.wait_for_box(session, proc)
        session.park_pointer()
        press_default_button(session, box, "the overwrite question")
        deadline = time.monotonic() + 30
        while os.stat(path).st_uid != teacher.uid:
            check(time.monotonic() < deadline, "the second teacher's save did not replace it")
            time.sleep(0.2)
        check(len(session.windows(proc)) == 1, "a message follows the save")
    blob = open(path, "rb").read()
    o = 4 + 4 * (21 * 6 + 6)
    check(blob[o:o + 3] == bytes(colour), "the cell drawn is not in the saved pattern")
    check(os.stat(path).st_mode & 0o020, "the changed pattern is not the group's to write")


def step_pupil_paints_it_and_may_not_save(args, pupil, classroom, config):
    """The pupil's chooser lists the teacher's pattern; she paints it to the done screen. In
    the designer her save into the class folder is refused with a message, she stays with her
    drawing, and the class folder is unchanged."""
    with InstalledSession(pupil, args.width, args.height, args.artifacts, "pupil",
                          config) as session:
        session.folder = os.path.dirname(classroom)
        proc = driver.start_program(session)
        pattern = open_exercise(session, "klasse.mcp")
        designer_e2e.paint_to_completion(session, pattern)

        before = folder_contents(classroom)
        drawn = draw_in_designer(session, from_start=False)
        session.click(designer_e2e.SAVE, designer_e2e.BUTTON_Y)
        answer_file_dialog_before_a_box(session, proc, "meins")
        press_ok_of_warning(session, proc, "the refused save", "box-class-folder-refused.png")
        designer_e2e.design_screen(session)
        designer_e2e.template_shows(session, drawn, "the drawing after the refusal")
        check(folder_contents(classroom) == before, "the class folder changed")
        check(not os.path.exists(os.path.join(pupil.home, ".local", "share", "zimbalu")),
              "a pattern folder of the pupil's own was made")


CLASS_LIST = ["Ali", "B\u00e4rbel", "Chris"]


def choose_name_by_keys(session, proc, moves):
    """At start, "Wer malt heute?": the arrows move to a name, Return chooses it."""
    dialog = designer_e2e.dialog_window(session, proc, timeout=60)
    if moves:
        designer_e2e.xdotool(session, "key", "--delay", "60", *moves)
    designer_e2e.xdotool(session, "key", "Return")
    deadline = time.monotonic() + 30
    while any(w[0] == dialog[0] for w in session.windows(proc)):
        check(time.monotonic() < deadline, "the name question did not close")
        time.sleep(0.2)
    driver.wait_for_window(session, proc)
    session.park_pointer()
    session.expect("start screen", driver.start_screen_ready(session), timeout=60)


def step_pupils_record_results(args, pupils, classroom, results, config):
    """Two pupils on one results folder, each choosing her name from the class list by keys:
    the first paints the teacher's pattern with one error to its end, the second paints a cell
    and cancels. Each line lands in the pupil's own file, which the other may not read."""
    L = driver.Layout(args.width, args.height)
    for index, pupil in enumerate(pupils):
        with InstalledSession(pupil, args.width, args.height, args.artifacts, f"results-{index}",
                              config) as session:
            session.folder = os.path.dirname(classroom)
            proc = session.start()
            choose_name_by_keys(session, proc, ["Right"] * (index + 1))
            pattern = open_exercise(session, "klasse.mcp")
            P = L.for_pattern(pattern)
            expected = pattern.solution(pattern.kind)
            colour, source = next(iter(pattern.colours().items()))
            session.click(*P.template_cell(*source))
            wrong = next(c for c in ((x, y) for y in range(pattern.rows)
                                     for x in range(pattern.columns))
                         if expected.get(c, EMPTY) == EMPTY)
            if index == 0:
                session.click(*P.paint_cell(*wrong))  # refused: one error
                designer_e2e.paint_to_completion(session, pattern)
            else:
                cell = next(c for c, wanted in sorted(expected.items()) if wanted == colour)
                session.click(*P.paint_cell(*cell))
                left, top, width, height = end_button(session)
                session.click(left + width // 2, top + height // 2)  # Abbrechen
                session.park_pointer()
            own = os.path.join(results, f"{pupil.name}@{os.uname().nodename}.csv")
            deadline = time.monotonic() + 30
            while not os.path.exists(own):
                check(time.monotonic() < deadline, f"{own} was not written")
                time.sleep(0.2)
            time.sleep(0.5)
            stat = os.stat(own)
            check(stat.st_uid == pupil.uid and stat.st_mode & 0o777 == 0o640,
                  f"{own} is not the pupil's own, mode 0640: {oct(stat.st_mode)}")
    # One pupil may neither read the other's file nor list the folder.
    first = os.path.join(results, f"{pupils[0].name}@{os.uname().nodename}.csv")
    peek = subprocess.run(["setpriv", f"--reuid={pupils[1].uid}", f"--regid={pupils[1].gid}",
                           "--init-groups", "--", "cat", first], capture_output=True)
    check(peek.returncode != 0, "one pupil can read the other's results")
    listing = subprocess.run(["setpriv", f"--reuid={pupils[1].uid}", f"--regid={pupils[1].gid}",
                              "--init-groups", "--", "ls", results], capture_output=True)
    check(listing.returncode != 0, "a pupil can list the results folder")
    lines = {}
    for pupil in pupils:
        with open(os.path.join(results, f"{pupil.name}@{os.uname().nodename}.csv"),
                  encoding="utf-8-sig") as table:
            rows = table.read().splitlines()
        check(rows[0] == "Datum;Uhrzeit;Kind;Konto;Rechner;Muster;Art;Felder;Richtige;Fehler;"
              "Sekunden;Fertig", f"the header is {rows[0]}")
        check(len(rows) == 2, f"{pupil.name} has {len(rows) - 1} lines: {rows[1:]}")
        lines[pupil.name] = rows[1].split(";")
    one, two = (lines[p.name] for p in pupils)
    check(one[2] == CLASS_LIST[1] and two[2] == CLASS_LIST[2],
          f"the names chosen are not recorded: {one[2]}, {two[2]}")
    check(one[5] == "klasse" and one[9] == "1" and one[11] == "ja" and one[7] == one[8],
          f"the finished line is wrong: {one}")
    check(two[8] == "1" and two[9] == "0" and two[11] == "nein",
          f"the cancelled line is wrong: {two}")
    return lines


def step_teacher_reads_the_overview(args, teacher, results, config, lines):
    """The teacher opens the overview, "zimbalu --ergebnisse": its table holds both pupils'
    lines with their figures, as she sees when she saves the table (Ctrl+S, the real save
    dialog) and reads the file back."""
    with InstalledSession(teacher, args.width, args.height, args.artifacts, "overview",
                          config) as session:
        proc = session.start(arguments=["--ergebnisse"])
        window = driver.wait_for_window(session, proc)[0]
        # An ordinary window: with no window manager on the virtual screen, the test gives it
        # the keyboard as a desktop would.
        designer_e2e.xdotool(session, "windowfocus", "--sync", str(window[0]))
        driver.focused(session, window)
        time.sleep(2)  # the folder is read on a thread of its own
        designer_e2e.xdotool(session, "key", "ctrl+s")
        deadline = time.monotonic() + 30
        while session.focus() in (window[0], None) or session.focus() not in [
                w[0] for w in session.windows(proc)]:
            check(time.monotonic() < deadline, "the save dialog did not come")
            time.sleep(0.2)
        saved = os.path.join(teacher.home, "ergebnisse-klasse.csv")
        designer_e2e.xdotool(session, "key", "ctrl+a")
        designer_e2e.xdotool(session, "type", "--delay", "30", saved)
        designer_e2e.xdotool(session, "key", "Return")
        deadline = time.monotonic() + 30
        while not os.path.exists(saved) or os.path.getsize(saved) == 0:
            check(time.monotonic() < deadline, "the table was not saved")
            time.sleep(0.2)
        time.sleep(0.5)
    with open(saved, encoding="utf-8-sig") as table:
        rows = [row.split(";") for row in table.read().splitlines()]
    shown = sorted(rows[1:])
    expected = sorted(lines.values())
    check(shown == expected, f"the overview's table holds {shown}, not {expected}")


def design_button_shown(session, shot):
    L = session.layout
    return session.non_tile_count(shot, L.W - 200, L.button_top, 60, 50) > 200


def step_school_rules(args, teacher, pupil, group, classroom, school_root):
    """The school's rules in the system's configuration: a teachers' group, the sound off at
    start, no clock, no printing for pupils. The teacher sees Entwerfen; the pupil does not, her
    start screen otherwise the teacher's; she starts quiet, paints without a clock and finishes
    without a print button. Her own configuration, which sets the rules the other way, changes
    nothing."""
    config = os.path.join(school_root, "xdg-schule")
    write_configuration(config, classroom)
    with open(os.path.join(config, "zimbalu", "zimbalu.conf"), "a") as conf:
        conf.write(f"[Schule]\nLehrergruppe={group}\nTon=aus\nUhr=aus\nDrucken=aus\n")
    own = os.path.join(pupil.home, ".config", "zimbalu")
    os.makedirs(own, exist_ok=True)
    with open(os.path.join(own, "zimbalu.conf"), "w") as conf:
        conf.write("[Schule]\nLehrergruppe=\nTon=an\nUhr=an\nDrucken=an\n")
    for folder in (os.path.dirname(own), own):
        os.chown(folder, pupil.uid, pupil.gid)
    L = driver.Layout(args.width, args.height)
    starts = {}
    for who, user in (("teacher", teacher), ("pupil", pupil)):
        with InstalledSession(user, args.width, args.height, args.artifacts, f"rules-{who}",
                              config) as session:
            session.folder = os.path.dirname(classroom)
            proc = driver.start_program(session)
            shot = session.settled_screenshot()
            starts[who] = shot
            if SHOTS:
                os.makedirs(SHOTS, exist_ok=True)
                shot.save_png(os.path.join(SHOTS, f"start-{who}-{args.width}x{args.height}.png"))
            check(design_button_shown(session, shot) == (who == "teacher"),
                  f"the {who} {'does not see' if who == 'teacher' else 'sees'} Entwerfen")
            if who == "teacher":
                continue
            pattern = open_exercise(session, "klasse.mcp")
            P = L.for_pattern(pattern)
            colour, source = next(iter(pattern.colours().items()))
            session.click(*P.template_cell(*source))
            cell = next(c for c, wanted in sorted(pattern.solution(pattern.kind).items())
                        if wanted == colour)
            session.click(*P.paint_cell(*cell))
            session.park_pointer()
            time.sleep(1.5)
            shot = session.settled_screenshot()
            left, top, width, height = L.time_box()
            check(not any(shot.pixel(x, y) == driver.TIME_BOX
                          for y in range(top, top + height) for x in range(left, left + width)),
                  "the pupil sees the clock")
            designer_e2e.paint_to_completion_without_print(session, pattern)
            shot = session.settled_screenshot()
            check(session.non_tile_count(shot, L.W // 2 + 100, L.button_top, 52, 50) < 50,
                  "the pupil may print")
            check(proc.poll() is None, "the program ended")
    # The pupil's start screen is the teacher's but for Entwerfen; both start quiet, the
    # loudspeaker crossed out in red.
    teacher_shot, pupil_shot = starts["teacher"], starts["pupil"]
    differing = [(x, y) for y in range(0, L.H, 2) for x in range(0, L.W, 2)
                 if teacher_shot.pixel(x, y) != pupil_shot.pixel(x, y)
                 and not (L.W - 210 <= x < L.W - 110 and y >= L.button_top)]
    check(not differing, f"the pupil's start screen differs beside Entwerfen at {differing[:3]}")
    for who, shot in starts.items():
        crossed = sum(1 for y in range(L.button_top, L.button_top + 43)
                      for x in range(110, 153) if shot.pixel(x, y)[0] > 180 and
                      shot.pixel(x, y)[1] < 90 and shot.pixel(x, y)[2] < 90)
        check(crossed > 10, f"the {who}'s program does not start quiet")


def step_class_folder_that_hangs(args, pupil, school_root):
    """The class folder on a file system that stops answering, as a network's can: bindfs over a
    folder, its process stopped. The program shows its start screen at once and answers the
    window system throughout; after about ten seconds it names the folder as not answering and
    goes on with the pupil's own folder."""
    real = os.path.join(school_root, "Netz")
    mount = os.path.join(school_root, "Netzordner")
    os.makedirs(real)
    os.makedirs(mount)
    shutil.copy(os.path.join(INSTALLED, "Reihen", PATTERN), real)
    bindfs = subprocess.Popen(["bindfs", "-f", "-o", "allow_other", real, mount],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    config = os.path.join(school_root, "xdg-netz")
    try:
        deadline = time.monotonic() + 10
        while not os.path.ismount(mount):
            if bindfs.poll() is not None or time.monotonic() > deadline:
                print(f"no FUSE mount could be made here, the hang test is left out: "
                      f"{bindfs.stderr.read().decode(errors='replace') if bindfs.stderr else ''}")
                return
            time.sleep(0.1)
        check(os.path.exists(os.path.join(mount, PATTERN)), "the mount does not show the folder")
        write_configuration(config, mount)
        bindfs.send_signal(signal.SIGSTOP)
        with InstalledSession(pupil, args.width, args.height, args.artifacts, "netz",
                              config) as session:
            began = time.monotonic()
            proc = session.start()
            answers = subprocess.run(
                ["/usr/bin/python3", os.path.join(E2E, "answers.py"), "--display",
                 session.display, "--pid", str(proc.pid), "--seconds", "12", "--within", "0.1"],
                capture_output=True, text=True)
            check(answers.returncode == 0,
                  f"the window did not answer throughout: {answers.stderr}{answers.stdout}")
            print(f"the class folder that hangs: {answers.stdout.strip()}")
            driver.wait_for_box(session, proc)
            check(time.monotonic() - began < 30, "the message came late")
            press_ok_of_warning(session, proc, "the class folder that does not answer")
            # The pupil's own folder serves instead, made after the usual question.
            box = driver.wait_for_box(session, proc)
            session.park_pointer()
            press_default_button(session, box, "the pattern folder question")
            session.expect("start screen", driver.start_screen_ready(session), timeout=60)
            check(proc.poll() is None, "the program ended")
    finally:
        bindfs.send_signal(signal.SIGCONT)
        subprocess.run(["umount", "-l", mount], capture_output=True)
        bindfs.terminate()
        try:
            bindfs.wait(10)
        except subprocess.TimeoutExpired:
            bindfs.kill()


def step_missing_class_folder(args, pupil, classroom):
    """A configuration that names a folder that is not there: the program says so, naming it,
    and goes on with the pupil's usual folder, which it offers to make as always."""
    config = tempfile.mkdtemp(prefix="zimbalu-config-")
    missing = os.path.join(os.path.dirname(classroom), "fehlt")
    try:
        write_configuration(config, missing)
        with InstalledSession(pupil, args.width, args.height, args.artifacts, "missing",
                              config) as session:
            proc = session.start()
            press_ok_of_warning(session, proc, "the missing class folder",
                                "box-class-folder-missing.png")
            box = driver.wait_for_box(session, proc)
            session.park_pointer()
            press_default_button(session, box, "the pattern folder question")
            driver.wait_for_window(session, proc)
            session.park_pointer()
            session.expect("start screen", driver.start_screen_ready(session), timeout=60)
            driver.open_pattern(session, PATTERN)
            check(not os.path.exists(missing), "the missing class folder was made")
    finally:
        shutil.rmtree(config, ignore_errors=True)


def step_locked_home(args):
    """A user whose home may not be written (a locked school profile): the program says once
    that it cannot make her pattern folder and runs with the patterns that came with it."""
    user = User("locked")
    try:
        os.chown(user.home, 0, 0)
        os.chmod(user.home, 0o555)
        with InstalledSession(user, args.width, args.height, args.artifacts, "locked") as session:
            session.folder = INSTALLED  # the starters where they were installed
            proc = session.start()
            press_ok_of_warning(session, proc, "the folder that cannot be made",
                                "box-locked-home.png")
            driver.wait_for_window(session, proc)
            session.park_pointer()
            session.expect("start screen", driver.start_screen_ready(session), timeout=60)
            check(len(session.windows(proc)) == 1, "a second message box follows")
            step_paint_one_cell(session)
            check(not os.path.exists(os.path.join(user.home, ".local")),
                  "a folder was made in the locked home")
    finally:
        user.remove()


def step_remove():
    apt_get("remove", "--purge", PACKAGE)
    check(not installed(PACKAGE), "the package is still installed")
    check(not os.path.exists(INSTALLED) and not os.path.lexists(COMMAND),
          "the package left its files behind")


# ----------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deb", required=True)
    parser.add_argument("--size", default="800x600")
    parser.add_argument("--artifacts", default=None)
    parser.add_argument("--screenshots", default=None,
                        help="keep pictures of the school's message boxes in this folder")
    args = parser.parse_args()
    global SHOTS
    SHOTS = args.screenshots
    if os.geteuid() != 0:
        print("the package test installs a package and creates a user: run it as root",
              file=sys.stderr)
        return 2
    width, height = (int(v) for v in args.size.split("x"))
    args.width, args.height = width, height
    deb = os.path.abspath(args.deb)
    # An interruption ends the test through its clean-up, like a failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    if installed(PACKAGE):
        print(f"{PACKAGE} is installed on this machine already; the test would remove it",
              file=sys.stderr)
        return 1
    began = time.monotonic()
    user = None
    school = []  # the teacher and the pupil, removed at the end
    group = f"zimbalu-lehrer-{os.getpid()}"[:32]
    school_root = None
    try:
        step_package_contents(deb)
        step_install(deb)
        user = User()
        with InstalledSession(user, width, height, args.artifacts, "package") as session:
            proc = step_start_and_create_the_users_folder(session, user)
            step_paint_one_cell(session)
            step_design_and_save(session, proc, user)
            step_end_program(session, proc)
        step_design_kept_over_the_end(args, user)

        # A class folder named in a system configuration: the teachers' group may write it,
        # everyone else read it.
        run("groupadd", group)
        school_root = tempfile.mkdtemp(prefix="zimbalu-school-")
        os.chmod(school_root, 0o755)
        classroom = os.path.join(school_root, "Reihen")
        run("install", "-d", "-m", "2775", "-g", group, classroom)
        config = os.path.join(school_root, "xdg")
        write_configuration(config, classroom)
        teacher = User("lehrerin", groups=(group,))
        school.append(teacher)
        pupil = User("kind")
        school.append(pupil)
        step_teacher_saves_into_the_class_folder(args, teacher, group, classroom, config)
        colleague = User("lehrer2", groups=(group,))
        school.append(colleague)
        step_second_teacher_changes_it(args, colleague, classroom, config)
        step_pupil_paints_it_and_may_not_save(args, pupil, classroom, config)

        # A results folder as the README makes it: set-group-id and sticky, the teachers' group
        # may read it, the pupils only make their own files in it; the class list beside them.
        results = os.path.join(school_root, "Ergebnisse")
        run("install", "-d", "-m", "3753", "-g", group, results)
        with open(os.path.join(results, "Namen.txt"), "w", encoding="utf-8") as names:
            names.write("\n".join(CLASS_LIST) + "\n")
        os.chmod(os.path.join(results, "Namen.txt"), 0o644)
        write_configuration(config, classroom, results)
        second = User("kind2")
        school.append(second)
        lines = step_pupils_record_results(args, [pupil, second], classroom, results, config)
        step_teacher_reads_the_overview(args, teacher, results, config, lines)
        write_configuration(config, classroom)
        step_school_rules(args, teacher, pupil, group, classroom, school_root)
        step_class_folder_that_hangs(args, second, school_root)
        step_missing_class_folder(args, pupil, classroom)
        step_locked_home(args)
        step_remove()
    except Failure as failure:
        print(f"FAILED package test: {failure}", file=sys.stderr)
        return 1
    except subprocess.CalledProcessError as failure:
        print(f"FAILED package test: {' '.join(failure.cmd)} ended with {failure.returncode}:\n"
              f"{failure.stdout}{failure.stderr}", file=sys.stderr)
        return 1
    finally:
        if user:
            user.remove()
        for member in school:
            member.remove()
        subprocess.run(["groupdel", group], capture_output=True)
        if school_root:
            shutil.rmtree(school_root, ignore_errors=True)
        if installed(PACKAGE):
            apt_get("remove", "--purge", PACKAGE)
    print(f"passed package test in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
