"""Reads a printed sheet: the PDF is turned into a picture with poppler's pdftoppm and the two
grids are found by their cell lines, so that every check below measures what came out of the
printer rather than what the program meant to send.

The sheet is the screen's layout scaled: the template at x = 130, the painted grid 60 screen
pixels right of it, the title at y = 125, the name line and the counters at y = 175, the grids
from y = 210, text 19 screen pixels high.
"""

import os
import subprocess
import tempfile

from driver import EMPTY, Failure, parse_ppm

WHITE = (255, 255, 255)
DPI = 150
LONG_RUN = 60  # a dark run this long, at DPI, is a grid's line: no letter is that wide


def render(pdf, on_its_side=False):
    """The PDF's only page as a picture, without smoothing, so that thin lines stay black. A sheet
    printed on its side comes either on a page on its side (a PDF the program writes) or on an
    upright page, turned a quarter to the left (the PDF printer's): with `on_its_side` an upright
    page is turned back, to be read as the sheet was laid out."""
    pages = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    count = [line.split()[-1] for line in pages.splitlines() if line.startswith("Pages:")]
    if count != ["1"]:
        raise Failure(f"the printed PDF has {count} pages, not one")
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, "page")
        subprocess.run(["pdftoppm", "-q", "-r", str(DPI), "-aa", "no", "-aaVector", "no",
                        "-singlefile", pdf, prefix], check=True)
        page = parse_ppm(open(prefix + ".ppm", "rb").read())
        if on_its_side and page.height > page.width:
            subprocess.run(["convert", prefix + ".ppm", "-rotate", "90", prefix + ".ppm"],
                           check=True)
            page = parse_ppm(open(prefix + ".ppm", "rb").read())
        return page


def dark(pixel):
    """Black or nearly: the cell lines and the text, never a pattern's colour."""
    return max(pixel) < 64


def runs(values):
    """Runs of consecutive true values: (first, last) index pairs."""
    found, start = [], None
    for i, value in enumerate(values):
        if value and start is None:
            start = i
        elif not value and start is not None:
            found.append((start, i - 1))
            start = None
    if start is not None:
        found.append((start, len(values) - 1))
    return found


def grid_lines(page):
    """The horizontal cell lines: for each (its first and last row of pixels, the long dark
    runs on it)."""
    lines = []
    for y in range(page.height):
        long_runs = [r for r in runs([dark(page.pixel(x, y)) for x in range(page.width)])
                     if r[1] - r[0] + 1 >= LONG_RUN]
        if not long_runs:
            continue
        if lines and lines[-1][1] == y - 1:
            lines[-1][1] = y
        else:
            lines.append([y, y, long_runs])
    return lines


def centres(line_runs):
    """The middles between neighbouring lines, given as runs of pixels across them."""
    return [(a[1] + b[0]) // 2 for a, b in zip(line_runs, line_runs[1:])]


class Sheet:
    """The two printed grids: where their cells' centres lie, and the scale they show."""

    def __init__(self, page, columns, rows):
        """`columns`: of both grids, or a pair, the left grid's and the right grid's."""
        self.page = page
        columns = columns if isinstance(columns, tuple) else (columns, columns)
        # A cell line crosses both grids; a line of its own (the name line's underscores) is
        # not one.
        lines = [line for line in grid_lines(page) if len(line[2]) >= 2]
        if len(lines) != rows + 1:
            raise Failure(f"{len(lines)} horizontal cell lines printed, not {rows + 1}")
        grids = lines[0][2]
        if len(grids) != 2:
            raise Failure(f"{len(grids)} grids on the first cell line, not two: {grids}")
        for first, last, found in lines:
            if len(found) != 2 or any(abs(a - b) > 1 for run, other in zip(found, grids)
                                       for a, b in zip(run, other)):
                raise Failure(f"the cell line at y {first} runs over {found}, the first over "
                              f"{grids}")
        self.top, self.bottom = lines[0][0], lines[-1][1]
        self.left_grid, self.right_grid = grids
        row_lines = [(first, last) for first, last, _ in lines]
        self.row_centres = centres(row_lines)
        y = self.row_centres[0]
        self.column_centres = []
        for (left, right), count in zip(grids, columns):
            crossings = runs([dark(page.pixel(x, y)) for x in range(left, right + 1)])
            if len(crossings) != count + 1:
                raise Failure(f"{len(crossings)} vertical cell lines in the grid from x {left} "
                              f"at y {y}, not {count + 1}")
            self.column_centres.append([left + x for x in centres(crossings)])

    def cell_problems(self, grid, colours, name):
        """Cells whose centre does not show their colour; empty cells must be white."""
        wrong = []
        for r, y in enumerate(self.row_centres):
            for c, x in enumerate(self.column_centres[grid]):
                want = colours.get((c, r), EMPTY)
                want = WHITE if want == EMPTY else want
                if self.page.pixel(x, y) != want:
                    wrong.append(f"{name} cell ({c},{r}) at ({x},{y}) is {self.page.pixel(x, y)},"
                                 f" not {want}")
        return wrong

    def has_ink(self, left, top, width, height):
        return any(dark(self.page.pixel(x, y))
                   for y in range(max(top, 0), min(top + height, self.page.height))
                   for x in range(max(left, 0), min(left + width, self.page.width)))


def check_sheet(page, pattern, painted, cell, counters=True):
    """Every problem of a printed sheet of `pattern` with the painting `painted`, whose cells are
    `cell` screen pixels wide; an empty list when it came out right."""
    sheet = Sheet(page, pattern.columns, pattern.rows)
    wrong = sheet.cell_problems(0, pattern.cells, "template")
    wrong += sheet.cell_problems(1, painted, "painted")

    # The screen's layout, scaled, from the corner of the printable area, which lies inside the
    # page's edge by the printer's own margin: the scale follows from the width of the printed
    # template, the corner from the template's top-left corner.
    left, right = sheet.left_grid
    scale = (right - left) / (pattern.columns * cell)
    x2 = 130 + pattern.columns * cell + 60
    origin_x, origin_y = left - 130 * scale, sheet.top - 210 * scale
    for name, value in (("left", origin_x), ("top", origin_y)):
        if not 0 <= value < DPI / 2:
            wrong.append(f"the printable area starts {value:.0f} pixels from the page's {name} "
                         "edge")

    def near(name, found, screen, origin):
        if abs(found - origin - screen * scale) > scale + 2:
            wrong.append(f"{name} at {found}, not at {screen} screen pixels = "
                         f"{origin + screen * scale:.0f} at the printed scale {scale:.2f}")
    near("the painted grid's left line", sheet.right_grid[0], x2, origin_x)
    near("the painted grid's right line", sheet.right_grid[1], x2 + pattern.columns * cell,
         origin_x)
    near("the grids' bottom line", sheet.bottom, 210 + pattern.rows * cell, origin_y)

    # The painted grid's last column lies on the page, with a margin right of it.
    margin = page.width - 1 - sheet.right_grid[1]
    if margin < 40 * scale:
        wrong.append(f"the painted grid ends {margin} pixels before the page's right edge")
    if sheet.has_ink(sheet.right_grid[1] + 2, 0, page.width, page.height):
        ink_right = max(x for x in range(page.width) if any(
            dark(page.pixel(x, y)) for y in range(0, page.height, 2)))
        if page.width - 1 - ink_right < 40 * scale:
            wrong.append(f"something is printed {page.width - 1 - ink_right} pixels from the "
                         "page's right edge")

    # The title line and the name line start at x = 130; the counters stand in their places on
    # the name line; nothing lies left of the sheet, above the title or between the name line
    # and the grids.
    def at(x, y, w, h):
        return (round(origin_x + x * scale), round(origin_y + y * scale), round(w * scale),
                round(h * scale))

    text_height = 19
    for name, place in (("the title", at(130, 125, 120, text_height)),
                        ("the name line", at(130, 175, 60, text_height))):
        if not sheet.has_ink(*place):
            wrong.append(f"nothing printed for {name} at {place[:2]}")
    if counters:
        for offset, name in ((0, "Richtige:"), (125, "the right count"), (190, "Fehler:"),
                             (290, "the error count"), (350, "Zeit:"), (420, "the time")):
            place = at(x2 + offset, 175, 15, text_height)
            if not sheet.has_ink(*place):
                wrong.append(f"nothing printed for {name} at {place[:2]}")
    for name, place in (("left of the sheet", (0, 0, round(origin_x + 125 * scale), page.height)),
                        ("above the title", (0, 0, page.width, round(origin_y + 120 * scale))),
                        ("between the name line and the grids",
                         (0, round(origin_y + 200 * scale), page.width, round(5 * scale)))):
        if sheet.has_ink(*place):
            wrong.append(f"something is printed {name}")
    return wrong
