#!/usr/bin/python3
"""`make run` for a new user: the demo script opens the dialog on the demo currency and
the demo scanner, and the first Enter is answered with a denomination that Orca
speaks. Without a display the script identifies the sample scans instead.

Usage: run_demo_test.py --speech|--no-display RUN_DEMO_SCRIPT BUILD_DIR
"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

DENOMINATION = r"-?\d+"


def without_display(script, build):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    run = subprocess.run([script, build], env=env, capture_output=True, text=True, timeout=120)
    output = run.stdout + run.stderr
    answers = re.findall(r"^\S.*\.tif: (.*)$", output, re.MULTILINE)
    if run.returncode != 0 or "No display" not in output or \
            not any(re.fullmatch(DENOMINATION, a) for a in answers):
        print("the demo without a display gave (status %d):\n%s" % (run.returncode, output))
        return 1
    print(output)
    return 0


def speech(script, build):
    def run():
        with orca_session.DesktopSession() as desk:
            # A new user: no settings, the script's own scanner folder.
            program = desk.start_program([script, build])
            desk.focus_window_of(program, timeout=60)
            desk.wait_for_speech("Press enter to identify a bill.", timeout=60)
            desk.wait_for_list_rows(program, "Scanner Source", timeout=120)
            desk.wait_for_quiet()
            mark = desk.press("Return")
            answer = desk.wait_for_speech_matching(DENOMINATION, since=mark, timeout=90)
            desk.wait_for_quiet()
            spoken = desk.check_spoken_after_presses([answer])
            orca_session.log("Orca spoke:\n" + spoken)
    return orca_session.run_isolated(run, timeout_seconds=300)


if __name__ == "__main__":
    mode, script, build = sys.argv[1:4]
    sys.exit(speech(script, build) if mode == "--speech" else without_display(script, build))
