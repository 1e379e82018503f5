"""A private print system for the print test: its own CUPS server with a PDF printer as the
default destination.

Everything the server needs lies in one temporary folder: its configuration, its state, its
spool, its logs and the socket it listens on, so that it never touches or clashes with a print
service of the machine. Programs find it through CUPS_SERVER. The PDF printer reads its settings
from /etc/cups/cups-pdf-<name>.conf, the one file outside the folder; it is removed again when
the server stops. The server runs as root, as CUPS requires; it is stopped by its process id.
"""

import glob
import os
import shutil
import subprocess
import tempfile
import time

from driver import _tool

PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


class PrintServerError(Exception):
    pass


class PrintServer:
    def __init__(self):
        self.name = f"zimbalu-{os.getpid()}"
        self.folder = None
        self.cupsd = None
        self.pdf_conf = f"/etc/cups/cups-pdf-{self.name}.conf"

    # -- start and stop

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        self.close()

    def _start(self):
        # The filters run as an unprivileged user and the PDF printer's helpers read from here:
        # the folder and every folder above it must be searchable by others.
        self.folder = tempfile.mkdtemp(prefix="zimbalu-cups-")
        os.chmod(self.folder, 0o755)
        folder = os.path.dirname(self.folder)
        while folder != "/":
            if not os.stat(folder).st_mode & 0o001:
                raise PrintServerError(f"{folder} is not searchable by others")
            folder = os.path.dirname(folder)
        paths = {sub: os.path.join(self.folder, sub)
                 for sub in ("conf", "state", "cache", "spool", "log", "out", "pdf-spool")}
        for sub, path in paths.items():
            # The PDF printer makes its output folder itself, owned by the printing user, whose
            # rights write the file.
            if sub != "out":
                os.mkdir(path)
                os.chmod(path, 0o755)
        os.mkdir(os.path.join(paths["spool"], "tmp"))
        os.chmod(os.path.join(paths["spool"], "tmp"), 0o1777)
        self.socket = os.path.join(self.folder, "cups.sock")
        self.out = paths["out"]
        self.log = paths["log"]

        conf = os.path.join(paths["conf"], "cupsd.conf")
        with open(conf, "w") as f:
            f.write(f"""Listen {self.socket}
PreserveJobFiles Yes
Browsing No
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
        files_conf = os.path.join(paths["conf"], "cups-files.conf")
        with open(files_conf, "w") as f:
            f.write(f"""ServerRoot {paths["conf"]}
StateDir {paths["state"]}
CacheDir {paths["cache"]}
RequestRoot {paths["spool"]}
TempDir {os.path.join(paths["spool"], "tmp")}
AccessLog {os.path.join(self.log, "access_log")}
ErrorLog {os.path.join(self.log, "error_log")}
PageLog {os.path.join(self.log, "page_log")}
Printcap {os.path.join(self.folder, "printcap")}
SystemGroup root
""")
        with open(self.pdf_conf, "w") as f:
            f.write(f"""Out {self.out}
AnonDirName {self.out}
Spool {paths["pdf-spool"]}
Log {self.log}
""")

        self.server_log = open(os.path.join(self.log, "cupsd.out"), "wb")
        self.cupsd = subprocess.Popen([_tool("cupsd"), "-f", "-c", conf, "-s", files_conf],
                                      stdin=subprocess.DEVNULL, stdout=self.server_log,
                                      stderr=subprocess.STDOUT, start_new_session=True)
        self._wait_until_answering(timeout=60)
        # At 1200 dpi an A4 page is about 9,900 printer pixels wide: the size of printers
        # where the sheet at the scale of page width div screen width runs off the page.
        self._run("lpadmin", "-p", self.name, "-E", "-v", f"cups-pdf:/{self.name}", "-P", PPD)
        self._run("lpadmin", "-p", self.name, "-o", "Resolution=1200dpi")
        self._run("lpadmin", "-d", self.name)

    def _wait_until_answering(self, timeout):
        """Waits until the server answers a request, which it does only once it has loaded its
        configuration and listens on its socket. Before that a client cannot connect at all.
        (`lpstat -r` is no test of that: it ends with 0 whether or not it reached a server, and
        so does `lpstat -d`; the list of jobs, `lpstat -o`, ends with 1 when it gets no answer.)"""
        deadline = time.monotonic() + timeout
        while True:
            asked = self._run("lpstat", "-o", check=False)
            if asked.returncode == 0:
                return
            if self.cupsd.poll() is not None:
                raise PrintServerError(f"cupsd ended with exit code {self.cupsd.returncode}:\n"
                                       + self.logs())
            if time.monotonic() > deadline:
                raise PrintServerError(f"cupsd did not answer within {timeout} s (lpstat -o: "
                                       f"{asked.stderr.strip()}):\n" + self.logs())
            time.sleep(0.1)

    def close(self):
        if self.cupsd and self.cupsd.poll() is None:
            self.cupsd.terminate()
            try:
                self.cupsd.wait(15)
            except subprocess.TimeoutExpired:
                self.cupsd.kill()
                self.cupsd.wait()
        if os.path.exists(self.pdf_conf):
            os.remove(self.pdf_conf)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    # -- use

    def env(self):
        """What a program needs in its environment to print here; None removes a variable (a
        destination named by the user's environment would win over the default)."""
        return {"CUPS_SERVER": self.socket, "PRINTER": None, "LPDEST": None}

    def _run(self, tool, *args, check=True):
        env = dict(os.environ)
        for name, value in self.env().items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        done = subprocess.run([_tool(tool), *args], env=env, capture_output=True, text=True)
        if check and done.returncode != 0:
            raise PrintServerError(f"{tool} {' '.join(args)} failed: {done.stderr}"
                                   + self.logs())
        return done

    def wait_for_pdf(self, timeout):
        """The one PDF the printer wrote, once it is there and no job is left in the queue."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = glob.glob(os.path.join(self.out, "**", "*.pdf"), recursive=True)
            queue = self._run("lpstat", "-o", check=False)
            if found and queue.returncode == 0 and not queue.stdout.strip():
                if len(found) != 1:
                    raise PrintServerError(f"{len(found)} PDF files printed, not one: {found}")
                return found[0]
            time.sleep(0.2)
        raise PrintServerError(f"no printed PDF within {timeout} s (queue: "
                               f"{self._run('lpstat', '-o', check=False).stdout.strip()!r})\n"
                               + self.logs())

    def documents_sent(self):
        """The documents as the program sent them, before the printer's filters, oldest first: the
        printed PDF is drawn again from PostScript and keeps its text only as shapes."""
        found = glob.glob(os.path.join(self.folder, "spool", "d*"))
        return sorted(found, key=os.path.getmtime)

    def jobs_done(self):
        """Lines of the finished jobs, as lpstat lists them."""
        return self._run("lpstat", "-W", "completed", "-o").stdout.splitlines()

    def logs(self):
        text = []
        for path in sorted(glob.glob(os.path.join(self.log, "*"))):
            try:
                content = open(path, errors="replace").read()
            except OSError:
                continue
            if content.strip():
                text.append(f"--- {os.path.basename(path)}:\n{content[-4000:]}")
        return "\n".join(text)
