"""A private, headless desktop with a real screen reader, for tests that check what a
blind user would hear.

Inside one D-Bus session bus of its own, with a private home and runtime folder, it
starts an X server without a screen, the accessibility bus, a speech server whose only
voice appends every spoken text to a file, and Orca with a debug log. A test then starts
its program, focuses the window, presses keys and waits for speech.

Everything it starts is ended by process id; the whole run sits in a process group of
its own that a hard timeout kills. Orca allows one instance per user, so such tests run
one after another.

Exit code SKIP (77) means the screen reader could not be started here.
"""

import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER_FLAG = "NOTARO_DESKTOP_INNER"

# Debian 12 packages that the run needs; the tests skip when any of them is missing.
REQUIRED_PROGRAMS = ["orca", "Xvfb", "xdotool", "dbus-run-session", "dbus-send",
                     "speech-dispatcher"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
GENERIC_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"


class Skip(Exception):
    """The screen reader cannot run on this machine; the test is skipped, not failed."""


class Failure(Exception):
    """What the user would hear differs from what the test expected."""


def log(message):
    print("[desktop] " + message, flush=True)


def missing_parts():
    missing = [p for p in REQUIRED_PROGRAMS if shutil.which(p) is None]
    for path in (BUS_LAUNCHER, GENERIC_MODULE):
        if not os.access(path, os.X_OK):
            missing.append(path)
    try:
        import pyatspi  # noqa: F401  (Orca needs it; it comes with python3-pyatspi)
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


def other_orcas():
    """Process ids of Orca instances this user already runs (Orca refuses to start then)."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return [int(p) for p in found.stdout.split()]


def run_isolated(inner_main, timeout_seconds):
    """Runs inner_main() inside a private desktop environment and returns the exit code.

    The calling script re-runs itself under dbus-run-session; the re-run calls
    inner_main. The outer run only builds the private folders and enforces the timeout.
    """
    if os.environ.get(INNER_FLAG):
        try:
            inner_main()
            return 0
        except Skip as why:
            log("SKIPPED: " + str(why))
            return SKIP
        except Failure as why:
            log("FAILED: " + str(why))
            return 1

    missing = missing_parts()
    if missing:
        log("SKIPPED: the screen-reader test needs " + ", ".join(missing) +
            " (Debian: orca xvfb xauth xdotool at-spi2-core dbus-x11 speech-dispatcher"
            " python3-pyatspi)")
        return SKIP

    root = tempfile.mkdtemp(prefix="notaro-desktop-")
    keep = os.environ.get("NOTARO_DESKTOP_KEEP") == "1"
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                 "XAUTHORITY", "SESSION_MANAGER", "XDG_SESSION_TYPE"):
        env.pop(name, None)
    paths = {
        "HOME": "home",
        "XDG_RUNTIME_DIR": "runtime",
        "XDG_CONFIG_HOME": "home/.config",
        "XDG_DATA_HOME": "home/.local/share",
        "XDG_CACHE_HOME": "home/.cache",
    }
    for name, sub in paths.items():
        path = os.path.join(root, sub)
        os.makedirs(path, exist_ok=True)
        env[name] = path
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
    env.update({
        INNER_FLAG: root,
        "GSETTINGS_BACKEND": "memory",
        # Nothing may start the system's own speech server behind our back.
        "SPEECHD_CMD": "/bin/false",
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
    })

    command = ["dbus-run-session", "--", sys.executable] + sys.argv
    process = subprocess.Popen(command, env=env, start_new_session=True)
    try:
        code = process.wait(timeout=timeout_seconds)
    except subprocess.TimeoutExpired:
        log("FAILED: no result within %d seconds; ending the run" % timeout_seconds)
        code = 1
    finally:
        # The run's processes all share the group we created; end what is left of it.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
    if keep:
        log("kept the run's files in " + root)
    else:
        shutil.rmtree(root, ignore_errors=True)
    return code


def _words(text):
    return " " + " ".join(re.sub(r"[^\w\s]", " ", text.lower()).split()) + " "


def _write_wild_xauthority(path, cookie):
    # One MIT-MAGIC-COOKIE-1 entry for any display number: the display is only known
    # once the server has chosen it.
    def field(data):
        return len(data).to_bytes(2, "big") + data
    entry = (0xFFFF).to_bytes(2, "big") + field(b"") + field(b"") + \
        field(b"MIT-MAGIC-COOKIE-1") + field(cookie)
    with open(path, "wb") as out:
        out.write(entry)
    os.chmod(path, 0o600)


class DesktopSession:
    """The desktop of one run; use only inside run_isolated's inner_main."""

    def __init__(self):
        self.root = os.environ[INNER_FLAG]
        self.env = dict(os.environ)
        self.processes = []  # (name, Popen), in start order
        self.orca = None
        self.spoken_path = os.path.join(self.root, "spoken.txt")
        self.orca_log_path = os.path.join(self.root, "orca-debug.log")
        self.presses = []  # (key, wall-clock time) of every key press

    # --- start-up ------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_x_server()
            self._start_accessibility_bus()
            self._start_speech_server()
            self._start_orca()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _spawn(self, name, argv, env=None, **kwargs):
        process = subprocess.Popen(argv, env=env or self.env, **kwargs)
        self.processes.append((name, process))
        return process

    def _start_x_server(self):
        xauthority = os.path.join(self.env["HOME"], ".Xauthority")
        _write_wild_xauthority(xauthority, os.urandom(16))
        read_end, write_end = os.pipe()
        server = self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp", "-auth", xauthority],
                             pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                             stderr=open(os.path.join(self.root, "xvfb.log"), "w"))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            raise Skip("the X server without a screen did not start (exit %s)" % server.poll())
        self.env["DISPLAY"] = ":" + number.strip().decode()
        self.env["XAUTHORITY"] = xauthority
        log("X server on display " + self.env["DISPLAY"])

    def _start_accessibility_bus(self):
        self._spawn("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Ask whether the launcher owns its name yet; a plain call would have D-Bus start
        # a second launcher of its own.
        query = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"]

        def owned():
            answer = subprocess.run(query, env=self.env, capture_output=True, text=True)
            return answer.returncode == 0 and "boolean true" in answer.stdout
        if not self._poll(owned, 15):
            raise Skip("the accessibility bus did not start")

    def _start_speech_server(self):
        conf = os.path.join(self.root, "speechd")
        os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as out:
            out.write("default_driver=null\n")
        # The module hands the text to a shell inside single quotes, one utterance a line.
        with open(os.path.join(conf, "modules", "textlog.conf"), "w") as out:
            out.write('GenericExecuteSynth "printf %%s \\\'$DATA\\\' >> %s; echo >> %s"\n'
                      % (self.spoken_path, self.spoken_path))
            out.write('AddVoice "en" "MALE1" "textlog"\n')
            out.write('GenericLanguage "en" "en" "utf-8"\n')
            out.write('GenericStripPunctChars ""\n')
        with open(os.path.join(conf, "speechd.conf"), "w") as out:
            out.write('LogLevel 3\n')
            out.write('LogDir "%s"\n' % self.root)
            out.write('AudioOutputMethod "libao"\n')
            out.write('AddModule "textlog" "sd_generic" "textlog.conf"\n')
            out.write('DefaultModule "textlog"\n')
            out.write('DefaultLanguage "en"\n')
            out.write('DisableAutoSpawn\n')
        open(self.spoken_path, "w").close()
        socket_dir = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher")
        os.makedirs(socket_dir, mode=0o700, exist_ok=True)
        socket = os.path.join(socket_dir, "speechd.sock")
        self._spawn("speech-dispatcher",
                    ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket",
                     "-S", socket],
                    stdout=subprocess.DEVNULL,
                    stderr=open(os.path.join(self.root, "speechd.stderr"), "w"))
        if not self._poll(lambda: os.path.exists(socket), 15):
            raise Skip("the speech server did not start")

    def _start_orca(self):
        prefs = os.path.join(self.root, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        stdout_path = os.path.join(self.root, "orca.stdout")
        # Another test's Orca (this user may run several test sessions) makes ours end at
        # once; wait for it and try again.
        for attempt in range(4):
            if other_orcas():
                log("another screen reader of this user is running; waiting for it to end")
                if not self._poll(lambda: not other_orcas(), 120, step=1):
                    raise Skip("another Orca of this user kept running; Orca allows only one")
            self.orca = self._spawn("orca", ["orca", "--debug-file", self.orca_log_path,
                                             "-u", prefs],
                                    stdout=open(stdout_path, "w"), stderr=subprocess.STDOUT)
            # Orca greets the user once it is listening.
            if not self._poll(lambda: self.spoken_text() or self.orca.poll() is not None, 40):
                raise Skip("Orca said nothing within 40 seconds of its start")
            if self.orca.poll() is None:
                break
            with open(stdout_path) as out:
                said = out.read().strip()
            if "already running" not in said or attempt == 3:
                raise Skip("Orca ended at once (exit %s): %s" % (self.orca.returncode, said[-300:]))
            time.sleep(1 + attempt)
        log("Orca is running and said: " + self.spoken_text().strip().replace("\n", " / "))

    # --- driving a program ----------------------------------------------------------

    def start_program(self, argv, extra_env=None, name="program"):
        env = dict(self.env)
        env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_QPA_PLATFORM": "xcb"})
        env.update(extra_env or {})
        output = open(os.path.join(self.root, name + ".log"), "w")
        process = self._spawn(name, argv, env=env, stdout=output, stderr=subprocess.STDOUT)
        return process

    def program_output(self, name="program"):
        path = os.path.join(self.root, name + ".log")
        return open(path, errors="replace").read() if os.path.exists(path) else ""

    def focus_window_of(self, process, timeout=30):
        """Waits for the process's visible window and gives it the keyboard focus."""
        wids = []

        def find():
            if process.poll() is not None:
                raise Failure("the program ended (exit %s) before its window showed:\n%s"
                              % (process.returncode, self.program_output()[-2000:]))
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(process.pid)], env=self.env, capture_output=True,
                                   text=True)
            wids[:] = found.stdout.split()
            return bool(wids)

        if not self._poll(find, timeout):
            raise Failure("the program's window did not show within %d seconds" % timeout)
        wid = wids[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=self.env, check=True,
                       timeout=15)
        return wid

    def find_accessible(self, process, role, name):
        """The process's accessible object of that role name ("list", "text", ...) and
        accessible name, or None. Reads the same tree that Orca reads."""
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        import pyatspi

        def walk(node, depth):
            if node is None or depth > 12:
                return None
            if node.getRoleName() == role and node.name == name:
                return node
            for child in node:
                found = walk(child, depth + 1)
                if found is not None:
                    return found
            return None

        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid:
                return walk(app, 0)
        return None

    def wait_for_list_rows(self, process, name, timeout=30):
        """Waits until the list with that accessible name has a row; returns the rows."""
        rows = []

        def filled():
            if process.poll() is not None:
                raise Failure("the program ended (exit %s):\n%s"
                              % (process.returncode, self.program_output()[-2000:]))
            found = self.find_accessible(process, "list", name)
            rows[:] = [child.name for child in found] if found is not None else []
            return bool(rows)
        if not self._poll(filled, timeout, step=0.3):
            raise Failure("the list %r got no row within %d seconds" % (name, timeout))
        return rows

    def press(self, key):
        """Presses a key and returns the spoken text's length before it, to wait from."""
        mark = len(self.spoken_text())
        self.presses.append((key, datetime.datetime.now()))
        subprocess.run(["xdotool", "key", key], env=self.env, check=True, timeout=15)
        return mark

    def spoken_text(self):
        try:
            with open(self.spoken_path, encoding="utf-8", errors="replace") as spoken:
                return spoken.read()
        except FileNotFoundError:
            return ""

    def wait_for_speech(self, text, since=0, timeout=30):
        """Waits until the speech server was given `text` after position `since`. Orca
        joins words such as "selected" to what it reads, so the words are compared without
        punctuation and case; the exact text is checked later in Orca's own log."""
        wanted = _words(text)
        if not self._poll(lambda: wanted in _words(self.spoken_text()[since:]), timeout):
            raise Failure("Orca did not say %r within %d seconds; it said after the key:\n%s"
                          % (text, timeout, self.spoken_text()[since:].strip() or "(nothing)"))

    def wait_for_speech_matching(self, pattern, since=0, timeout=30):
        """Waits until a spoken line after position `since` matches the regular
        expression as a whole; returns that line."""
        found = []

        def spoken():
            found[:] = [line.strip() for line in self.spoken_text()[since:].splitlines()
                        if re.fullmatch(pattern, line.strip())]
            return bool(found)
        if not self._poll(spoken, timeout):
            raise Failure("Orca said nothing like %r within %d seconds; it said after the key:\n%s"
                          % (pattern, timeout, self.spoken_text()[since:].strip() or "(nothing)"))
        return found[0]

    def wait_for_quiet(self, seconds=1.0, timeout=20):
        """Waits until Orca has said nothing new for `seconds`."""
        last = [self.spoken_text(), time.monotonic()]

        def quiet():
            now = self.spoken_text()
            if now != last[0]:
                last[:] = [now, time.monotonic()]
            return time.monotonic() - last[1] >= seconds
        self._poll(quiet, timeout)

    # --- what Orca logged -------------------------------------------------------------

    def stop_orca(self):
        """Ends Orca (SIGINT: it ignores SIGTERM and flushes its log on SIGINT) and returns
        its spoken lines as (time, text)."""
        if self.orca is not None and self.orca.poll() is None:
            # A second SIGINT makes a stuck Orca give up at once.
            for _ in range(2):
                self.orca.send_signal(signal.SIGINT)
                try:
                    self.orca.wait(timeout=10)
                    break
                except subprocess.TimeoutExpired:
                    pass
            if self.orca.poll() is None:
                self.orca.kill()
                self.orca.wait()
        return self.orca_speech()

    def orca_speech(self):
        lines = []
        if not os.path.exists(self.orca_log_path):
            return lines
        # A line ends with the voice Orca used: 'text'{...} or 'text'[{...}].
        pattern = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - SPEECH OUTPUT: "
                             r"'(.*?)'\s*(?:\{.*\}|\[.*\])?\s*$")
        today = datetime.date.today()
        with open(self.orca_log_path, encoding="utf-8", errors="replace") as debug_log:
            for line in debug_log:
                match = pattern.match(line)
                if match:
                    h, m, s, us = (int(g) for g in match.groups()[:4])
                    when = datetime.datetime.combine(today, datetime.time(h, m, s, us))
                    lines.append((when, match.group(5)))
        return lines

    def check_spoken_after_presses(self, expected):
        """Checks in Orca's own log that expected[i] was spoken after the i-th key press
        and before the next one. Returns the log lines as text for the report."""
        speech = self.stop_orca()
        if not speech:
            raise Failure("Orca's debug log holds no speech at all")
        bounds = [when for _, when in self.presses] + [datetime.datetime.max]
        for i, text in enumerate(expected):
            if text is None:
                continue
            window = [said for when, said in speech if bounds[i] <= when < bounds[i + 1]]
            if not any(text in said for said in window):
                raise Failure("after key press %d (%s) Orca's log does not hold %r; it spoke:\n%s"
                              % (i + 1, self.presses[i][0], text, "\n".join(window) or "(nothing)"))
        return "\n".join("%s - SPEECH OUTPUT: '%s'" % (when.strftime("%H:%M:%S.%f"), said)
                         for when, said in speech)

    # --- shutdown ---------------------------------------------------------------------

    def close(self):
        if self.orca is not None:
            started = time.monotonic()
            self.stop_orca()
            log("Orca ended %.1f s after the signal (exit %s)"
                % (time.monotonic() - started, self.orca.returncode))
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []

    @staticmethod
    def _poll(condition, timeout, step=0.1):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(step)
        return bool(condition())
