#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Proves the screen-reader harness on a small dialog of our own: every answer written
into the focused read-only box after Enter is spoken whole, the same answer twice is
spoken twice, and a message box is spoken when it opens. When the focus comes back to
the box, a plain read-only line edit is read cut short (Qt 6.4 with Orca 43): the
harness must catch that, or its checks of the dialog's focus paths prove nothing.

Usage: probe_speech_test.py PATH_TO_SPEECH_PROBE
"""
import datetime
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

SORRY = "Sorry, the bill could not be identified."
ANSWERS = ["20", "20", SORRY]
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
            desk.wait_for_answer(answer, since=mark)
            desk.wait_for_quiet()
            expected.append(answer)
        mark = desk.press("Return")
        desk.wait_for_answer(BOX, since=mark)
        desk.wait_for_quiet()
        expected.append(BOX)
        # Enter on the box's OK button closes it. Without a window manager nothing gives
        # the dialog's window the focus back, so the test does what one would do.
        desk.press("Return")
        mark = len(desk.spoken_text())
        desk.focus_window_of(program)
        desk.wait_for_speech(SORRY, since=mark)
        desk.wait_for_quiet()
        expected.append(None)
        spoken = desk.check_spoken_after_presses(expected, sources={3: ("alert", None)})
        orca_session.log("Orca spoke:\n" + spoken)

        back = desk.presses[-1][1]
        try:
            desk.orca_log().check_answer(SORRY, back, datetime.datetime.max,
                                         "with the focus back on the plain line edit,")
        except orca_session.Failure as why:
            orca_session.log("as expected, the harness caught the plain line edit read cut "
                             "short: " + str(why).splitlines()[0])
        else:
            raise orca_session.Failure(
                "the focus came back to a plain read-only line edit and the harness heard "
                "its text whole; with Qt 6.4 and Orca 43 it is read cut short, so either "
                "the check misses that or Qt and Orca changed (then the dialog's own "
                "accessible interface for the result box may no longer be needed)")


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=150))
