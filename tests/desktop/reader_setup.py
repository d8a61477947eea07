# SPDX-License-Identifier: GPL-3.0-or-later
"""The real reader program started the way the speech tests need it: a private SANE
folder whose file-reader backend serves the pages a test chooses, remembered settings
that pick a currency and that scanner, and a private temporary folder that must be empty
again at the end."""

import argparse
import os
import re
import shutil
import subprocess

PNM_SOURCE = "Noname PNM file reader (1)"


def argument_parser():
    """The arguments every reader test takes: the program, the bill renderer, the SANE
    folder to start from and the currency to remember."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--synth", required=True)
    parser.add_argument("--sane-template", required=True)
    parser.add_argument("--currency", required=True, help="a model file beside the program")
    return parser


def write_presets(sane_dir, lines):
    """The file-reader's settings; `filename = PAGE` chooses the page it serves."""
    path = os.path.join(sane_dir, "notaro-presets.conf")
    with open(path + ".new", "w") as out:
        out.write("[pnm]\n" + "".join(line + "\n" for line in lines))
    # The control reads the presets each time it opens the scanner: replace, never
    # let it see half a file.
    os.replace(path + ".new", path)


class Reader:
    """The program, its SANE folder and its temporary folder, in a DesktopSession."""

    def __init__(self, desk, program, sane_template, currency, first_presets=(), extra_env=None):
        self.sane_dir = os.path.join(desk.root, "sane")
        shutil.copytree(sane_template, self.sane_dir)
        settings_dir = os.path.join(desk.env["XDG_CONFIG_HOME"], "notaro")
        os.makedirs(settings_dir, exist_ok=True)
        with open(os.path.join(settings_dir, "notaro.conf"), "w") as out:
            out.write("[General]\nCurrency=%s\nScanSource=%s\n" % (currency, PNM_SOURCE))
        self.scratch = os.path.join(desk.root, "tmp")
        os.makedirs(self.scratch, exist_ok=True)
        if first_presets:
            self.presets(first_presets)
        env = {"SANE_CONFIG_DIR": self.sane_dir, "TMPDIR": self.scratch}
        env.update(extra_env or {})
        self.process = desk.start_program([program], env)

    def presets(self, lines):
        write_presets(self.sane_dir, lines)

    def serve(self, page):
        self.presets(["filename = " + page])

    def end_with_escape(self, desk, failure):
        """Presses Escape in the result box; the program must end with status 0, no
        sanitizer report and no scan file left behind."""
        desk.press("Escape")
        try:
            code = self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise failure("Escape in the result box did not end the program")
        output = desk.program_output()
        if code != 0 or re.search(r"ERROR: \w+Sanitizer|runtime error:", output):
            raise failure("the program ended with status %s:\n%s" % (code, output[-4000:]))
        if self.files_left():
            raise failure("scan files left behind in TMPDIR: %s" % self.files_left())

    def files_left(self):
        return os.listdir(self.scratch)
