#!/usr/bin/env python3
"""End-to-end test of the designer's worksheet and of the PDF offered where there is no printer:
the built program full-screen on a private Xvfb at 800 x 600, used through xdotool, run as an
ordinary user.

- With a PDF printer as the default printer of a private print system: a mirror design and then
  the same design as a continue pattern are printed from the designer. Each page shows the design
  on the left and the child's empty grid for the kind on the right (for continue 21 columns with
  the 11 of the motif given), with the kind's name and what to do, and a line for the name.
- With no print system at all: Drucken asks whether to save the sheet as a PDF; Ja, the real save
  dialog, a typed path; the PDF holds the page the printer would have got.

    worksheet_e2e.py --program PATH --build-dir DIR [--artifacts DIR] [--pages DIR]

The print system runs only as root; run as another user the test reports itself skipped (77).
"""

import argparse
import datetime
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import designer_e2e as d  # noqa: E402
import driver  # noqa: E402
import no_loss_e2e as boxes  # noqa: E402
import print_server  # noqa: E402
import printed_page  # noqa: E402
from driver import Failure, Session  # noqa: E402

W, H = d.W, d.H
PRINT = 280 + 26
KIND_FRAME_MIRROR = (420 + 120 + 46, 340 + 37)
TODAY = datetime.date.today().strftime("%d.%m.%Y")


def pdf_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout


def keep(pages, name, image):
    if pages:
        os.makedirs(pages, exist_ok=True)
        image.save_png(os.path.join(pages, name))


def draw_design(session):
    """Red and blue cells on the 11 x 11 template; returns them."""
    session.click(d.DESIGN, d.BUTTON_Y)
    session.park_pointer()
    d.design_screen(session)
    drawn = {}
    red = d.pick_swatch(session, 2, 8)
    for cell in ((0, 0), (1, 1), (10, 5)):
        session.click(*d.template_cell(*cell))
        drawn[cell] = red
    blue = d.pick_swatch(session, 2, 0)
    for cell in ((4, 4), (0, 10)):
        session.click(*d.template_cell(*cell))
        drawn[cell] = blue
    session.park_pointer()
    d.template_shows(session, drawn, "the design")
    return drawn


def check_page(pdf, drawn, right, words, pages, name, sent=None):
    """The design on the left, the right grid as `right` (its columns and its coloured cells),
    and the words on the page (read from `sent`, the document as the program sent it, when the
    printed PDF keeps its text only as shapes)."""
    # A worksheet fills its page, on its side where it is wider than tall, as these are.
    page = printed_page.render(pdf, on_its_side=True)
    keep(pages, name, page)
    columns, given = right
    sheet = printed_page.Sheet(page, (11, columns), 11)
    wrong = sheet.cell_problems(0, drawn, "the design")
    wrong += sheet.cell_problems(1, given, "the right grid")
    text = " ".join(pdf_text(sent or pdf).split())
    wrong += [f"the page does not say {w!r}: {text!r}" for w in words if w not in text]
    d.check(not wrong, f"{name}: " + "; ".join(wrong[:8]))


def worksheets(session, pages):
    with print_server.PrintServer() as server:
        session.extra_env.update(server.env())
        proc = driver.start_program(session)
        drawn = draw_design(session)
        title = f"Malen mit Zimbalu - {TODAY}"

        session.click(*KIND_FRAME_MIRROR)
        session.click(PRINT, d.BUTTON_Y)
        session.park_pointer()
        pdf = server.wait_for_pdf(timeout=120)
        check_page(pdf, drawn, (11, {}), [title, "Name: ___", "Muster spiegeln: Male das Muster im "
                                    "rechten Feld gespiegelt, wie in einem Spiegel."],
                   pages, "worksheet-mirror.png", server.documents_sent()[-1])
        os.remove(pdf)

        session.click(*d.KIND_FRAME_CONTINUE)
        session.click(PRINT, d.BUTTON_Y)
        session.park_pointer()
        pdf = server.wait_for_pdf(timeout=120)
        # The motif is given, as the exercise gives it.
        check_page(pdf, drawn, (21, drawn), [title, "Name: ___", "Muster weitermalen: Male das Muster im "
                                    "rechten Feld immer weiter, bis das Feld voll ist."],
                   pages, "worksheet-continue.png", server.documents_sent()[-1])
        d.check(proc.poll() is None, "the program ended after printing")
        d.check(not boxes.dialogs(session, proc), "a message appeared after printing")
        proc.terminate()
        proc.wait(timeout=30)


def pdf_without_printer(session, pages):
    session.extra_env["CUPS_SERVER"] = "/nonexistent/zimbalu-cups.sock"
    # The design drawn before was kept when that program ended; this one starts afresh.
    kept = os.path.join(session.temp, "data", "zimbalu", "Entwurf-ungespeichert.zimbalu")
    if os.path.exists(kept):
        os.remove(kept)
    proc = driver.start_program(session)
    drawn = draw_design(session)
    session.click(PRINT, d.BUTTON_Y)
    question = boxes.message_box(session, proc, "the question whether to save a PDF")
    if pages:
        time.sleep(0.5)
        keep(pages, "no-printer-question.png", session.screenshot())
    boxes.press(session, question, "Return", proc)
    dialog = boxes.file_dialog(session, proc, "the save dialog for the PDF")
    if pages:
        time.sleep(0.5)
        keep(pages, "no-printer-save-dialog.png", session.screenshot())
    path = os.path.join(session.pdf_folder, "blatt.pdf")
    driver.focused(session, dialog)
    d.xdotool(session, "key", "ctrl+a")
    boxes.type_into(session, dialog, path)
    boxes.no_dialog(session, proc, "the save dialog")
    deadline = time.monotonic() + 30
    while not os.path.exists(path) or os.path.getsize(path) == 0:
        d.check(time.monotonic() < deadline, f"{path} was not written")
        time.sleep(0.2)
    time.sleep(0.5)  # the writer closes the file when the page is done
    # From the designer's main screen the sheet is a worksheet too: a copy design by default.
    check_page(path, drawn, (11, {}), [f"Malen mit Zimbalu - {TODAY}", "Male das Muster im rechten "
                                 "Feld genauso nach."], pages, "no-printer-pdf.png")
    d.check(proc.poll() is None, "the program ended after saving the PDF")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts", default=None)
    parser.add_argument("--pages", default=None, help="keep the printed pages and boxes here")
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("skipped: the print system of this test runs only as root")
        return 77
    began = time.monotonic()
    try:
        with Session(args.program, args.build_dir, W, H, args.artifacts, "worksheet") as session:
            session.pdf_folder = os.path.join(session.temp, "pdf")
            os.makedirs(session.pdf_folder)
            # The save dialog starts in the user's documents folder.
            os.makedirs(os.path.join(session.temp, "home", "Documents"))
            session.run_programs_as("nobody")
            worksheets(session, args.pages)
            pdf_without_printer(session, args.pages)
            for proc in session.programs:
                text = session.output(proc)
                d.check("runtime error:" not in text and "Sanitizer" not in text,
                        f"a sanitizer reported a fault of the program:\n{text}")
    except (Failure, print_server.PrintServerError) as failure:
        print(f"FAILED worksheet: {failure}", file=sys.stderr)
        return 1
    print(f"passed worksheet in {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
