"""What the scripts that measure the program on a real (virtual) X screen share: the floor they
measure it against, a bare Qt program built from the few lines of source each script gives, and
the screen read back through libX11 (ctypes, so the system's Python needs no Xlib module)."""

import ctypes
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


class XDisplay:
    """The root window of one X display, read back through libX11."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_int, ctypes.c_int]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise SystemExit("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.display)

    def area(self, x, y, width, height):
        """The pixels of the rectangle, as bytes of 4 a pixel."""
        ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
        image = self.x.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES,
                                 ZPIXMAP)
        # XImage: width, height, xoffset, format, then the data pointer at offset 16.
        data = ctypes.c_void_p.from_address(image + 16).value
        pixels = ctypes.string_at(data, width * height * 4)
        self.x.XDestroyImage(image)
        return pixels
