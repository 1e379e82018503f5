"""Builds a floor for the scripts that measure the program on a real screen: a bare Qt program
from the few lines of source each script gives, compiled as a release build."""

import os
import subprocess


def build_floor(folder, name, source):
    """Compiles `source` into the program `name` in `folder` and returns its path."""
    source_file = os.path.join(folder, name + ".cpp")
    with open(source_file, "w") as out:
        out.write(source)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], check=True,
                           capture_output=True, text=True).stdout.split()
    program = os.path.join(folder, name)
    subprocess.run(["g++", "-std=c++17", "-O2", "-fPIC", source_file, "-o", program] + flags,
                   check=True)
    return program
