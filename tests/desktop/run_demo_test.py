#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`make run` for a new user: the demo script opens the dialog on the demo currency and
the demo scanner, and the first Enter is answered with the denomination of the bill the
demo scanner serves, spoken whole by Orca. Without a display the script identifies the
sample scans instead, each as the denomination its file name carries.

Usage: run_demo_test.py --speech|--no-display RUN_DEMO_SCRIPT BUILD_DIR
"""
import glob
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

NOT_IDENTIFIED = "Sorry, the bill could not be identified."
# The result box while the scanner list fills, and once it is ready for Enter. Orca
# reads whichever the box holds when the focus arrives, and not the change after it.
START = ("Looking for scanners...", "Press enter to identify a bill.")
READY = START[-1]
# What a new user gets: the first demo scanner, serving a bill of the first currency.
SERVED = re.compile(r'^Scanner "Noname PNM file reader \(1\)" serves a (.+) bill: (.+)$',
                    re.MULTILINE)


def answer_for(sample):
    """The answer a sample scan must give, from its file name: "20-side1-orient1.tif"
    is a 20, "blank.tif" the empty glass; None for a name that tells nothing."""
    stem = os.path.splitext(os.path.basename(sample))[0]
    if stem == "blank":
        return NOT_IDENTIFIED
    named = re.fullmatch(r"(\d+)-side\d+-orient\d+", stem)
    return named.group(1) if named else None


def without_display(script, build):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    run = subprocess.run([script, build], env=env, capture_output=True, text=True, timeout=120)
    output = run.stdout + run.stderr
    answers = {os.path.realpath(path): answer for path, answer in
               re.findall(r"^(\S.*\.tif): (.*)$", output, re.MULTILINE)}
    samples = sorted(glob.glob(os.path.join(build, "samples", "*", "*.tif")))
    wrong = []
    if run.returncode != 0 or "No display" not in output:
        wrong.append("the script ended with status %d or opened no display-less run"
                     % run.returncode)
    if not samples:
        wrong.append("the build holds no sample scans in %s/samples" % build)
    for sample in samples:
        expected = answer_for(sample)
        given = answers.get(os.path.realpath(sample))
        if expected is None:
            wrong.append("%s: its name tells no denomination" % sample)
        elif given != expected:
            wrong.append("%s: %r, not %r" % (sample, given, expected))
    if wrong:
        print("the demo without a display gave (status %d):\n%s\nwrong:\n%s"
              % (run.returncode, output, "\n".join(wrong)))
        return 1
    print(output)
    print("each of the %d sample scans gave the answer its name carries" % len(samples))
    return 0


def served_denomination(program_log):
    """The denomination of the bill the demo script says the first scanner serves."""
    served = SERVED.search(program_log)
    if served is None:
        raise orca_session.Failure("the demo script did not say which bill the demo scanner "
                                   "serves; it wrote:\n" + program_log[-2000:])
    named = re.match(r"(\d+)-", served.group(2))
    if named is None:
        raise orca_session.Failure("the demo scanner serves %r, whose name carries no "
                                   "denomination" % served.group(2))
    return named.group(1)


def speech(script, build):
    def run():
        with orca_session.DesktopSession() as desk:
            # A new user: no settings, the script's own scanner folder.
            program = desk.start_program([script, build])
            desk.focus_window_of(program, timeout=60)
            desk.wait_for_speech(START, timeout=60)
            desk.wait_for_list_rows(program, "Scanner Source", timeout=120)
            desk.wait_for_box_text(program, "Result", READY, timeout=120)
            desk.wait_for_quiet()
            denomination = served_denomination(desk.program_output())
            orca_session.log("the demo scanner serves a %s" % denomination)
            mark = desk.press("Return")
            desk.wait_for_answer(denomination, since=mark, timeout=90)
            desk.wait_for_quiet()
            spoken = desk.check_spoken_after_presses([denomination])
            orca_session.log("Orca spoke:\n" + spoken)
    return orca_session.run_isolated(run, timeout_seconds=300)


if __name__ == "__main__":
    mode, script, build = sys.argv[1:4]
    sys.exit(speech(script, build) if mode == "--speech" else without_display(script, build))
