# SPDX-License-Identifier: GPL-3.0-or-later
"""A private, headless desktop with a real screen reader, for tests that check what a
blind user would hear.

Inside one D-Bus session bus of its own, with a private home and runtime folder, it
starts an X server without a screen, the accessibility bus, a speech server whose only
voice appends every spoken text to a file, and Orca with a debug log. A test then starts
its program, focuses the window, presses keys and waits for speech.

Everything it starts is ended by process id; the whole run sits in a process group of
its own that a hard timeout kills. Orca is started through orca_launcher.py, which leaves
out Orca's refusal to run beside another Orca of the same user: each run has its own
buses and speech server, so runs of this user (other test sessions, other checkouts) may
go on side by side. A second Orca on this run's own bus would hear the same program; the
run then says so and does not go on.

Exit code SKIP (77) means the screen reader could not be started here. With
NOTARO_REQUIRE_SPEECH=1 (CI, where the install step provides Orca) that is a failure.

What Orca said is checked whole: see holds_answer and shortened_in.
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
REQUIRE_FLAG = "NOTARO_REQUIRE_SPEECH"

# Debian 12 packages that the run needs; the tests skip (or fail, see REQUIRE_FLAG)
# when any of them is missing.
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


def cannot_run(why):
    """Reports that the screen reader cannot run here: a skip, or a failure where the
    machine is meant to run it."""
    if os.environ.get(REQUIRE_FLAG) == "1":
        log("FAILED: %s (%s=1: this machine must run the screen-reader tests)"
            % (why, REQUIRE_FLAG))
        return 1
    log("SKIPPED: " + why)
    return SKIP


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


ORCA_NAMES = ("orca", "notaro-orca")
LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launcher.py")


def orca_processes():
    """(pid, D-Bus session address) of every Orca this user runs, ours included; the
    address is None where it cannot be read."""
    found = []
    for name in ORCA_NAMES:
        listed = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", name],
                                capture_output=True, text=True)
        for pid in (int(p) for p in listed.stdout.split()):
            found.append((pid, _session_bus_of(pid)))
    return found


def _session_bus_of(pid):
    try:
        with open("/proc/%d/environ" % pid, "rb") as environ:
            for entry in environ.read().split(b"\0"):
                if entry.startswith(b"DBUS_SESSION_BUS_ADDRESS="):
                    return entry.split(b"=", 1)[1].decode(errors="replace")
    except OSError:
        pass
    return None


def orcas_on_bus(address, own_pid=None):
    """Process ids of the Orcas on that session bus other than own_pid."""
    return [pid for pid, bus in orca_processes() if bus == address and pid != own_pid]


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
            return cannot_run(str(why))
        except Failure as why:
            log("FAILED: " + str(why))
            return 1

    missing = missing_parts()
    if missing:
        return cannot_run("the screen-reader test needs " + ", ".join(missing) +
                          " (Debian: orca xvfb xauth xdotool at-spi2-core dbus-x11"
                          " speech-dispatcher python3-pyatspi)")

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


# --- what counts as heard ------------------------------------------------------------

def holds_answer(utterance, answer):
    """Whether one utterance (a SPEECH OUTPUT line, a line of the spoken file) is the
    answer, whole. Orca 43 frames a text it reads in only these ways (seen in its log):
    a text inserted into the focused box is spoken as it is; when the focus arrives,
    a spoken part ending in a letter or digit gets a full stop ("20" as "20."), and a
    box whose text is all selected adds "selected" ("20 selected.")."""
    said = utterance.strip()
    stop = "." if answer[-1:].isalnum() else ""
    return said in (answer, answer + stop, answer + " selected.")


def holds_any(utterance, answers):
    """The first of the accepted answers that the utterance holds whole, or None."""
    return next((a for a in _alternatives(answers) if holds_answer(utterance, a)), None)


def shortened_in(text, answer):
    """Whether the text holds the answer without its last character, as whole words:
    "2." for "20", "10" for "100", the sentence without its full stop. Qt 6.4 with Orca
    43 speaks a read-only line edit so when the focus arrives on it."""
    short = answer[:-1]
    if not short.strip():
        return False  # a one-character answer shortened is silence
    start = text.find(short)
    while start >= 0:
        end = start + len(short)
        before = text[start - 1] if start > 0 else " "
        after = text[end] if end < len(text) else " "
        whole_left = not (short[0].isalnum() and before.isalnum())
        whole_right = after != answer[-1] and not (short[-1].isalnum() and after.isalnum())
        if whole_left and whole_right:
            return True
        start = text.find(short, start + 1)
    return False


def _alternatives(answers):
    return (answers,) if isinstance(answers, str) else tuple(answers)


def _shown(answers):
    return " or ".join(repr(a) for a in _alternatives(answers))


class OrcaLog:
    """What Orca's debug log says, with times:
    speech  -- (time, text) of every SPEECH OUTPUT line;
    events  -- (time, type, role, name, detail) of every accessibility event Orca got;
    fetched -- (time, text) of every text Orca read out of a text object to speak it
               (its speech generator's currentLineText). Orca puts a full stop after a
               spoken part that ends in a letter, so a sentence cut short of its full
               stop is only seen here."""

    _STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - ")
    # A line ends with the voice Orca used: 'text'{...} or 'text'[{...}].
    _SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+?)?\s*(?:\{.*\}|\[.*\])?\s*$")
    _EVENT = re.compile(r"EVENT MANAGER: (\S+) for \[(.*?) \| (.*?)\] in \[.*?\] \((.*)\)\s*$")
    _FETCHED = re.compile(r"---->\s+currentLineText=\[(.*)\]\s*$")

    def __init__(self, lines, day=None):
        self.speech, self.events, self.fetched = [], [], []
        day = datetime.datetime.combine(day or datetime.date.today(), datetime.time())
        when = None
        for line in lines:
            stamp = self._STAMP.match(line)
            if stamp:
                h, m, s, us = (int(g) for g in stamp.groups())
                now = day + datetime.timedelta(hours=h, minutes=m, seconds=s, microseconds=us)
                if when is not None and now < when - datetime.timedelta(hours=12):
                    day += datetime.timedelta(days=1)  # the run went past midnight
                    now += datetime.timedelta(days=1)
                when = now
                rest = line[stamp.end():]
                speech = self._SPEECH.match(rest)
                event = self._EVENT.match(rest)
                if speech:
                    self.speech.append((when, speech.group(1)))
                elif event:
                    self.events.append((when,) + event.groups())
            elif when is not None:
                # The generator's lines carry no time; they belong to the last stamp.
                fetched = self._FETCHED.search(line)
                if fetched:
                    self.fetched.append((when, fetched.group(1)))

    def check_answer(self, answers, start, end, what):
        """Raises Failure unless an utterance in [start, end) holds one of the answers
        whole, and nothing Orca spoke or read from a text in that time holds that answer
        cut short. Returns (time, answer) of the first utterance that holds it."""
        window = [(when, text) for when, text in self.speech if start <= when < end]
        heard = [(when, holds_any(text, answers)) for when, text in window]
        heard = [(when, answer) for when, answer in heard if answer is not None]
        said = "\n".join(text for _, text in window) or "(nothing)"
        if not heard:
            raise Failure("%s Orca's log holds no utterance that is %s whole; it spoke:\n%s"
                          % (what, _shown(answers), said))
        when, answer = heard[0]
        short = [text for when, text in window if shortened_in(text, answer)]
        short += ["(read from the box) " + text for when, text in self.fetched
                  if start <= when < end and shortened_in(text, answer)]
        if short:
            raise Failure("%s Orca had %r cut short: %s\nit spoke:\n%s"
                          % (what, answer, "; ".join(repr(t) for t in short), said))
        return when, answer

    def latency(self, answers, start, end, source=("text", None)):
        """Seconds from the accessibility event that made Orca speak the answer to the
        SPEECH OUTPUT line of it, and that event as text; None when either is missing.
        The event is the nearest one before the speech, on an object of the source's
        role (and name, unless None): the answer inserted into it, the focus arriving
        on it, or its window being activated. The times are Orca's own: when it got
        the event and when it handed the text to the speech server."""
        spoken = next(((when, text) for when, text in self.speech
                       if start <= when < end and holds_any(text, answers)), None)
        if spoken is None:
            return None
        role, name = source
        cause = None
        for when, kind, ev_role, ev_name, detail in self.events:
            if when < start or when > spoken[0]:
                continue
            if ev_role != role or (name is not None and ev_name != name):
                continue
            # The inserted text ends the event's details: (offset, length, text).
            inserted = kind == "object:text-changed:insert" and \
                any(detail.endswith(", " + a) for a in _alternatives(answers))
            focused = kind == "focus:" or kind == "window:activate" or \
                (kind == "object:state-changed:focused" and detail.startswith("1,"))
            if inserted or focused:
                cause = (when, "%s for [%s | %s]" % (kind, ev_role, ev_name))
        if cause is None:
            return None
        return (spoken[0] - cause[0]).total_seconds(), cause[1]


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

    def __init__(self, window_manager=None, orca_locale=None):
        # window_manager: a program to run on the display (say "openbox"), or None: some
        # focus paths only happen under one. orca_locale: the locale Orca runs in (say
        # "de_DE.UTF-8"), as in a user's session of that language; None: the run's C.UTF-8.
        self.window_manager = window_manager
        self.orca_locale = orca_locale
        self.root = os.environ[INNER_FLAG]
        self.env = dict(os.environ)
        self.processes = []  # (name, Popen), in start order
        self.orca = None
        self.spoken_path = os.path.join(self.root, "spoken.txt")
        self.orca_log_path = os.path.join(self.root, "orca-debug.log")
        self.presses = []  # (key, wall-clock time, spoken-text position) of every press

    # --- start-up ------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_x_server()
            if self.window_manager:
                self._start_window_manager()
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

    def _start_window_manager(self):
        if shutil.which(self.window_manager) is None:
            raise Skip("the window manager %s is not installed (Debian: %s)"
                       % (self.window_manager, self.window_manager))
        manager = self._spawn(self.window_manager, [self.window_manager],
                              stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(self.root, "wm.log"), "w"))
        # Given the time it takes to start: one that cannot run ends at once.
        if self._poll(lambda: manager.poll() is not None, 1.5):
            raise Skip("the window manager %s ended at once (exit %s)"
                       % (self.window_manager, manager.returncode))
        log("window manager %s is running" % self.window_manager)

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
            # Every language Orca may speak in, the text kept in UTF-8 (the module's own
            # default for German is Latin-1).
            for language in ("en", "de", "fr", "es"):
                out.write('AddVoice "%s" "MALE1" "textlog"\n' % language)
                out.write('GenericLanguage "%s" "%s" "utf-8"\n' % (language, language))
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
        # Orca runs this file from its settings folder at start. Its debug log is
        # block-buffered, and when its shutdown hangs Orca ends itself with SIGKILL and
        # the last lines are lost: line by line, the log is whole at any time.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as out:
            out.write("from orca import debug\n"
                      "if debug.debugFile is not None:\n"
                      "    debug.debugFile.reconfigure(line_buffering=True)\n")
        stdout_path = os.path.join(self.root, "orca.stdout")
        bus = self.env.get("DBUS_SESSION_BUS_ADDRESS")
        self.check_own_bus()
        others = [pid for pid, address in orca_processes() if address != bus]
        if others:
            log("other Orcas of this user run on other buses (process %s); this run's Orca "
                "has a bus and a speech server of its own" % ", ".join(map(str, others)))
        # Under the system's python, which has pyatspi.
        self.orca = self._spawn("orca", ["/usr/bin/python3", LAUNCHER,
                                         "--debug-file", self.orca_log_path, "-u", prefs],
                                env=self._orca_environment(),
                                stdout=open(stdout_path, "w"), stderr=subprocess.STDOUT)
        # Orca greets the user once it is listening.
        if not self._poll(lambda: self.spoken_text() or self.orca.poll() is not None, 60):
            raise Skip("Orca said nothing within 60 seconds of its start")
        if self.orca.poll() is not None:
            with open(stdout_path) as out:
                said = out.read().strip()
            raise Skip("Orca ended at once (exit %s): %s" % (self.orca.returncode, said[-300:]))
        self.check_own_bus()
        log("Orca is running and said: " + self.spoken_text().strip().replace("\n", " / "))

    def _orca_environment(self):
        """Orca's environment: the run's, in orca_locale when one is asked for. Orca takes
        the names of the controls ("push button") from ATK's catalogue, which the C
        library finds only for a locale that exists; the test machine need not have it
        generated, so it is compiled into the run's own folder (LOCPATH)."""
        if not self.orca_locale:
            return self.env
        folder = os.path.join(self.root, "locale")
        os.makedirs(folder, exist_ok=True)
        name, _, charmap = self.orca_locale.partition(".")
        made = subprocess.run(["localedef", "-i", name, "-f", charmap or "UTF-8",
                               os.path.join(folder, self.orca_locale)],
                              capture_output=True, text=True)
        if made.returncode not in (0, 1):  # 1: warnings only
            raise Skip("the locale %s could not be made for Orca: %s"
                       % (self.orca_locale, made.stderr.strip()[-300:]))
        env = dict(self.env)
        for key in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(key, None)
        env.update({"LOCPATH": folder, "LANG": self.orca_locale})
        return env

    def check_own_bus(self):
        """Raises Skip (a failure under NOTARO_REQUIRE_SPEECH=1) when an Orca other than
        this run's listens on this run's session bus: it would hear the program too, and
        what is spoken could no longer be told apart."""
        bus = self.env.get("DBUS_SESSION_BUS_ADDRESS")
        own = self.orca.pid if self.orca is not None else None
        foreign = orcas_on_bus(bus, own) if bus else []
        if foreign:
            raise Skip("another Orca (process %s) runs on this run's own session bus %s"
                       % (", ".join(map(str, foreign)), bus))

    # --- driving a program ----------------------------------------------------------

    def start_program(self, argv, extra_env=None, name="program"):
        env = dict(self.env)
        env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_QPA_PLATFORM": "xcb"})
        # A value of None takes the variable out of the program's environment.
        for key, value in (extra_env or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        output = open(os.path.join(self.root, name + ".log"), "w")
        process = self._spawn(name, argv, env=env, stdout=output, stderr=subprocess.STDOUT)
        return process

    def program_output(self, name="program"):
        path = os.path.join(self.root, name + ".log")
        return open(path, errors="replace").read() if os.path.exists(path) else ""

    def focus_window_of(self, process, timeout=30, alone=False):
        """Waits for the process's visible window and gives it the keyboard focus. alone:
        waits until it is the process's only visible window, as after a box over it
        closed; on a busy machine the box may still be mapped a while, and focusing it
        would hand the focus to nothing."""
        wids = []

        def find():
            if process.poll() is not None:
                raise Failure("the program ended (exit %s) before its window showed:\n%s"
                              % (process.returncode, self.program_output()[-2000:]))
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(process.pid)], env=self.env, capture_output=True,
                                   text=True)
            wids[:] = found.stdout.split()
            return len(wids) == 1 if alone else bool(wids)

        if not self._poll(find, timeout):
            raise Failure("the program's window did not show%s within %d seconds"
                          % (" alone" if alone else "", timeout))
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

    def wait_for_box_text(self, process, name, text, timeout=60):
        """Waits until the text box with that accessible name holds `text`, as Orca would
        read it from the box. Orca 43 does not speak a text that changes with no key
        pressed before, so this is how a test sees the dialog get ready."""
        held = [None]

        def holds():
            if process.poll() is not None:
                raise Failure("the program ended (exit %s):\n%s"
                              % (process.returncode, self.program_output()[-2000:]))
            box = self.find_accessible(process, "text", name)
            held[0] = box.queryText().getText(0, -1) if box is not None else None
            return held[0] == text
        if not self._poll(holds, timeout, step=0.3):
            raise Failure("the box %r held %r, not %r, after %d seconds"
                          % (name, held[0], text, timeout))

    def press(self, key):
        """Presses a key and returns the spoken text's length before it, to wait from."""
        mark = len(self.spoken_text())
        self.presses.append((key, datetime.datetime.now(), mark))
        subprocess.run(["xdotool", "key", key], env=self.env, check=True, timeout=15)
        return mark

    def spoken_text(self):
        try:
            with open(self.spoken_path, encoding="utf-8", errors="replace") as spoken:
                return spoken.read()
        except FileNotFoundError:
            return ""

    def utterances(self, since=0, until=None):
        """The speech server's utterances, one a line, between two positions of the
        spoken text (press() returns one)."""
        return [line for line in self.spoken_text()[since:until].splitlines() if line.strip()]

    def said_between(self, first, last=None):
        """The utterances after key press number `first` (0 for the first press) and
        before press number `last`, or until now."""
        until = self.presses[last][2] if last is not None and last < len(self.presses) else None
        return self.utterances(self.presses[first][2], until)

    def wait_for_speech(self, texts, since=0, timeout=30):
        """Waits until the speech server was given the words of a text (or of one of
        several) after position `since`, case and punctuation aside, within any
        utterance. Only to wait on, say for the dialog to show: an answer is checked with
        wait_for_answer."""
        wanted = [_words(text) for text in _alternatives(texts)]

        def spoken():
            said = _words(self.spoken_text()[since:])
            return any(w in said for w in wanted)
        if not self._poll(spoken, timeout):
            raise Failure("Orca did not say %s within %d seconds; it said after the key:\n%s"
                          % (_shown(texts), timeout,
                             self.spoken_text()[since:].strip() or "(nothing)"))

    def wait_for_answer(self, answers, since=0, timeout=30):
        """Waits until an utterance after position `since` is the answer whole (or one of
        several accepted answers) and no utterance holds it cut short; returns the
        answer heard. Orca's log is checked again at the end (check_spoken_after_presses)."""
        heard = []

        def spoken():
            for line in self.utterances(since):
                answer = holds_any(line, answers)
                if answer is not None:
                    heard[:] = [answer]
                    return True
            return False
        if not self._poll(spoken, timeout):
            raise Failure("Orca did not say %s as a whole utterance within %d seconds; it said "
                          "after the key:\n%s" % (_shown(answers), timeout,
                                                    "\n".join(self.utterances(since)) or
                                                    "(nothing)"))
        self.assert_not_shortened(heard[0], self.utterances(since))
        return heard[0]

    def wait_for_sentences(self, answers, since=0, timeout=30):
        """As wait_for_answer, for an answer of several sentences: the speech server breaks
        it into utterances, one a sentence, and joined they must make the answer. Orca's
        own log, which holds it as one utterance, is checked whole at the end. Returns the
        answer heard."""
        heard = []

        def spoken():
            lines = [line.strip() for line in self.utterances(since)]
            for i in range(len(lines)):
                for j in range(i + 1, len(lines) + 1):
                    answer = holds_any(" ".join(lines[i:j]), answers)
                    if answer is not None:
                        heard[:] = [answer]
                        return True
            return False
        if not self._poll(spoken, timeout):
            raise Failure("Orca did not say %s within %d seconds; it said after the key:\n%s"
                          % (_shown(answers), timeout,
                             "\n".join(self.utterances(since)) or "(nothing)"))
        self.assert_not_shortened(heard[0], self.utterances(since))
        return heard[0]

    @staticmethod
    def assert_not_shortened(answer, utterances):
        """Raises Failure when an utterance holds the answer without its last character
        as whole words ("2" for "20", the sentence without its full stop)."""
        short = [u for u in utterances if shortened_in(u, answer)]
        if short:
            raise Failure("Orca spoke %r cut short: %s" % (answer, "; ".join(map(repr, short))))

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

    def stop_orca(self, check_bus=True):
        """Ends Orca (SIGINT: it ignores SIGTERM) and returns what its debug log says, as
        an OrcaLog. First, unless told otherwise, checks that no other Orca joined this
        run's bus meanwhile (check_own_bus)."""
        if check_bus and self.orca is not None and self.orca.poll() is None:
            self.check_own_bus()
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
        return self.orca_log()

    def orca_log(self):
        if not os.path.exists(self.orca_log_path):
            return OrcaLog([])
        with open(self.orca_log_path, encoding="utf-8", errors="replace") as debug_log:
            return OrcaLog(debug_log)

    def check_spoken_after_presses(self, expected, sources=None):
        """Checks in Orca's own log that expected[i] (a text, a tuple of accepted texts, or
        None for no check) was spoken whole after the i-th key press and before the next
        one, and never cut short there (OrcaLog.check_answer). Logs how long Orca took
        from the event to the speech; sources[i] names the object whose event that is,
        (role, name), the result box by default. Returns the log's speech as text."""
        orca = self.stop_orca()
        if not orca.speech:
            raise Failure("Orca's debug log holds no speech at all")
        bounds = [when for _, when, _ in self.presses] + [datetime.datetime.max]
        for i, answers in enumerate(expected):
            if answers is None:
                continue
            what = "after key press %d (%s)" % (i + 1, self.presses[i][0])
            when, answer = orca.check_answer(answers, bounds[i], bounds[i + 1], what)
            source = (sources or {}).get(i, ("text", "Result"))
            timing = orca.latency(answer, bounds[i], bounds[i + 1], source)
            after_key = (when - bounds[i]).total_seconds()
            if timing is None:
                log("%s: %r spoken %.3f s after the key; Orca logged no event of [%s | %s]"
                    " before it" % (what, answer, after_key, source[0], source[1] or "*"))
            else:
                log("%s: %r spoken %.3f s after the key, %.3f s after Orca got %s"
                    % (what, answer, after_key, timing[0], timing[1]))
        return "\n".join("%s - SPEECH OUTPUT: '%s'" % (when.strftime("%H:%M:%S.%f"), said)
                         for when, said in orca.speech)

    # --- shutdown ---------------------------------------------------------------------

    def close(self):
        if self.orca is not None:
            started = time.monotonic()
            self.stop_orca(check_bus=False)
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
