"""A private accessibility bus for the accessibility test: a session bus of its own, AT-SPI's bus
launcher on it (which starts the accessibility bus), and AT-SPI's registry on that bus, which the
programs register with and the test's client asks for them.

Everything lies in the session's temporary folder (the sockets among them), so that it never
touches or clashes with a desktop's own buses. The program finds the accessibility bus as a
desktop program does, through the session bus; the client is given its address directly. Every
process started here is stopped by its process id.
"""

import os
import subprocess
import time

from driver import Failure, _tool

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"


SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>{address}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class AccessibilityBus:
    def __init__(self, session):
        self.session = session
        self.folder = os.path.join(session.temp, "a11y")
        self.session_address = "unix:path=" + os.path.join(self.folder, "session-bus")
        self.address = None  # the accessibility bus's
        self.processes = []

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        self.close()

    def _env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("AT_SPI_BUS_ADDRESS", "DISPLAY")}
        env["DBUS_SESSION_BUS_ADDRESS"] = self.session_address
        # The launcher makes the accessibility bus's socket in the runtime folder.
        env["XDG_RUNTIME_DIR"] = self.session.runtime
        env["DISPLAY"] = self.session.display
        return env

    def _spawn(self, name, args, env):
        log = open(os.path.join(self.folder, f"{name}.log"), "wb")
        proc = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(proc)
        return proc

    def _start(self):
        os.mkdir(self.folder, 0o700)
        for tool in (LAUNCHER, REGISTRY):
            if not os.access(tool, os.X_OK):
                raise Failure(f"{tool} is not installed (at-spi2-core)")
        env = self._env()
        # A session bus that starts no service of its own: the launcher started here is the one
        # that answers for the accessibility bus.
        config = os.path.join(self.folder, "session.conf")
        with open(config, "w") as f:
            f.write(SESSION_BUS_CONFIG.format(address=self.session_address))
        self._spawn("session-bus", [_tool("dbus-daemon"), "--nofork", "--config-file=" + config],
                    env)
        self._wait("the session bus", lambda: self._call(env, "org.freedesktop.DBus",
                                                         "/org/freedesktop/DBus",
                                                         "org.freedesktop.DBus.GetId"))
        self._spawn("launcher", [LAUNCHER, "--launch-immediately", "--a11y=1"], env)
        self.address = self._wait("the accessibility bus's address", lambda: self._call(
            env, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"))
        registry_env = dict(env, AT_SPI_BUS_ADDRESS=self.address)
        self._spawn("registry", [REGISTRY], registry_env)
        self._wait("AT-SPI's registry", lambda: self._call(
            registry_env, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus.GetNameOwner", "string:org.a11y.atspi.Registry",
            bus=self.address))

    def _call(self, env, destination, path, method, *args, bus=None):
        where = [f"--bus={bus}"] if bus else ["--session"]
        done = subprocess.run([_tool("dbus-send"), *where, "--print-reply=literal",
                               f"--dest={destination}", path, method, *args],
                              env=env, capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else None

    def _wait(self, what, answer, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for proc in self.processes:
                if proc.poll() is not None:
                    raise Failure(f"{proc.args[0]} ended with exit code {proc.returncode} "
                                  f"before {what} answered:\n" + self.logs())
            found = answer()
            if found:
                return found
            time.sleep(0.1)
        raise Failure(f"{what} did not answer within {timeout} s:\n" + self.logs())

    def close(self):
        for proc in reversed(self.processes):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()

    # -- use

    def program_env(self):
        """What the program needs in its environment to be on this bus: the session bus that
        leads to it, and Qt's bridge on although no screen reader said it runs. (Qt 6.4 does not
        register a program that is given the accessibility bus's address directly.)"""
        return {"DBUS_SESSION_BUS_ADDRESS": self.session_address,
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "AT_SPI_BUS_ADDRESS": None}

    def logs(self):
        text = []
        for name in sorted(os.listdir(self.folder)) if os.path.isdir(self.folder) else []:
            if name.endswith(".log"):
                content = open(os.path.join(self.folder, name), errors="replace").read()
                if content.strip():
                    text.append(f"--- {name}:\n{content[-3000:]}")
        return "\n".join(text)
