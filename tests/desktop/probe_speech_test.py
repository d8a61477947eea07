#!/usr/bin/python3
"""Proves the screen-reader harness on a small dialog of our own: every answer written
into the focused read-only box after Enter is spoken, the same answer twice is spoken
twice, and a message box is spoken when it opens.

Usage: probe_speech_test.py PATH_TO_SPEECH_PROBE
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

ANSWERS = ["20", "20", "Sorry, the bill could not be identified."]
BOX = "The scanner is not ready."


def run():
    probe = sys.argv[1]
    with orca_session.DesktopSession() as desk:
        program = desk.start_program([probe] + ANSWERS + ["!" + BOX])
        desk.focus_window_of(program)
        desk.wait_for_speech("Press enter to identify a bill.")
        desk.wait_for_quiet()
        expected = []
        for answer in ANSWERS:
            mark = desk.press("Return")
            desk.wait_for_speech(answer, since=mark)
            desk.wait_for_quiet()
            expected.append(answer)
        mark = desk.press("Return")
        desk.wait_for_speech(BOX, since=mark)
        desk.wait_for_quiet()
        expected.append(BOX)
        # Enter on the box's OK button closes it. Without a window manager nothing gives
        # the dialog's window the focus back, so the test does what one would do.
        desk.press("Return")
        mark = len(desk.spoken_text())
        desk.focus_window_of(program)
        desk.wait_for_speech("Sorry, the bill could not be identified.", since=mark)
        expected.append(None)
        spoken = desk.check_spoken_after_presses(expected)
        orca_session.log("Orca spoke:\n" + spoken)


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=150))
