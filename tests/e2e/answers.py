#!/usr/bin/python3
"""Whether a program's window answers the window system all the time: pings its top-level window
again and again for a while and fails at the first ping not answered in time. Runs with the
system's Python, which has python3-xlib.

    answers.py --display :N --pid PID --seconds S [--within 0.1]
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import monkey  # noqa: E402


def alive(pid):
    return os.path.exists(f"/proc/{pid}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--display", required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--seconds", type=float, required=True)
    parser.add_argument("--within", type=float, default=0.1)
    args = parser.parse_args()
    windows = monkey.Windows(args.display)
    deadline = time.monotonic() + 30
    while not windows.top_windows(args.pid):
        if time.monotonic() > deadline or not alive(args.pid):
            print("no window of the program appeared", file=sys.stderr)
            return 1
        time.sleep(0.05)
    end = time.monotonic() + args.seconds
    pings, slowest = 0, 0.0
    while time.monotonic() < end:
        shown = windows.top_windows(args.pid)
        if not shown:
            print("the program's window went", file=sys.stderr)
            return 1
        began = time.monotonic()
        # The latest window: the main one, or a message box over it.
        if not windows.ping(shown[-1][0], args.within, lambda: alive(args.pid)):
            print(f"a ping was not answered within {args.within * 1000:.0f} ms "
                  f"(after {pings} that were)", file=sys.stderr)
            return 1
        slowest = max(slowest, time.monotonic() - began)
        pings += 1
        time.sleep(0.02)
    print(f"{pings} pings answered, the slowest in {slowest * 1000:.1f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
