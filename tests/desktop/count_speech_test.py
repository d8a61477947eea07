#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counting a stack of notes, heard through the real Orca.

The real program runs with SANE's file reader serving demo bills. Ctrl+N starts a count;
then a 20, a 5 and a 100 are scanned, and each answer must be spoken whole with its
running total ("100. Total 125."), never cut short and never the total alone. Ctrl+N again
must say the count's end.

Usage: count_speech_test.py --program NOTARO --synth NOTARO_SYNTH --sane-template DIR
                            --currency NAME
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402
import pages  # noqa: E402
import reader_setup  # noqa: E402

# Under AddressSanitizer a scan takes several times as long.
ANSWER_SECONDS = 90
START = ("Looking for scanners...", "Press enter to identify a bill.")


def wait_for_sentences(desk, answer, mark, seconds):
    """Waits until the answer was spoken after the mark, no part of it cut short. The
    speech server breaks an answer of several sentences into utterances, one a sentence:
    joined, some of them must make the answer ("20." and "Total 20."). Orca's own log,
    which holds it as one utterance, is checked whole at the end."""
    def spoken():
        lines = [line.strip() for line in desk.utterances(mark)]
        return any(" ".join(lines[i:j]) == answer
                   for i in range(len(lines)) for j in range(i + 1, len(lines) + 1))
    if not desk._poll(spoken, seconds):
        raise orca_session.Failure("Orca did not say %r within %d seconds; it said:\n%s"
                                   % (answer, seconds,
                                      "\n".join(desk.utterances(mark)) or "(nothing)"))


def run():
    args = reader_setup.argument_parser().parse_args()
    with orca_session.DesktopSession() as desk:
        bills = []
        for denomination, side, orient in ((20, 0, 0), (5, 1, 0), (100, 0, 1)):
            path = os.path.join(desk.root, "bill-%d.pbm" % denomination)
            try:
                pages.render_bill(args.synth, path, denomination, side, orient, False)
            except subprocess.CalledProcessError as why:
                raise orca_session.Failure("the bill renderer failed: %s" % why.stderr)
            bills.append((path, denomination))
        reader = reader_setup.Reader(desk, args.program, args.sane_template, args.currency,
                                     ["filename = " + bills[0][0]], {})
        program = reader.process
        desk.focus_window_of(program, timeout=60)
        desk.wait_for_speech(START, timeout=60)
        desk.wait_for_box_text(program, "Result", START[-1])
        desk.wait_for_quiet()

        expected = []

        def say(key, sentence, seconds=30):
            mark = desk.press(key)
            wait_for_sentences(desk, sentence, mark, seconds)
            desk.wait_for_quiet()
            expected.append(sentence)

        say("ctrl+n", "Counting. Total 0.")
        total = 0
        for path, denomination in bills:
            reader.serve(path)
            total += denomination
            say("Return", "%d. Total %d." % (denomination, total), ANSWER_SECONDS)
        say("ctrl+n", "Total %d. Counting ended." % total)

        reader.end_with_escape(desk, orca_session.Failure)
        expected.append(None)
        spoken = desk.check_spoken_after_presses(expected)
        orca_session.log("Orca spoke:\n" + spoken)


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=400))
