#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_pattern into corpus/: pattern files at the edges of what the
program accepts. Run it again after changing the list; the files are kept in the repository."""
import os
import struct

RECORD_SIZE = 3452
EMPTY = 0xF5F5F5


def color(red, green, blue):
    return red + 256 * green + 65536 * blue


def record(columns, rows, kind, repeat=0, cells=None):
    grid = [EMPTY] * (41 * 21)
    for (c, r), value in (cells or {}).items():
        grid[c * 21 + r] = value
    body = struct.pack("<4B", columns, rows, repeat, 0)
    body += struct.pack("<861I", *grid)
    body += struct.pack("<4B", kind, 1, 0, 0)
    assert len(body) == RECORD_SIZE
    return body


def square(side):
    """A diagonal and a corner in two colours, so every kind moves cells somewhere else."""
    cells = {(i, i): color(215, 40, 45) for i in range(side)}
    cells[(side - 1, 0)] = color(50, 110, 215)
    return cells


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    house = record(5, 5, 1, cells=square(5))
    band = {(c, r): color(60, 170, 70) for c in range(21) for r in range(3) if (c + r) % 2 == 0}
    seeds = {
        "record_3452": house,
        "record_3453": house + b"\x00",
        "record_3451": house[:-1],
        "kind_0": record(5, 5, 0, cells=square(5)),
        "kind_7": record(5, 5, 7, cells=square(5)),
        "columns_0": record(0, 5, 1, cells=square(5)),
        "columns_42": record(42, 5, 1, cells=square(5)),
        "rows_0": record(5, 0, 1, cells=square(5)),
        "rows_22": record(5, 22, 1, cells=square(5)),
        "full_grid": record(41, 21, 2, cells=square(21)),
        "continue_repeat_0": record(9, 5, 3, 0, cells=square(5)),
        "continue_repeat_21": record(41, 3, 3, 21, cells=band),
        "tilt_right_not_square": record(9, 5, 5, cells=square(5)),
        "tilt_left_tall": record(3, 21, 6, cells=square(3)),
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
