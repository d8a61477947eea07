#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen-reader harness's own checks, without a screen reader: which utterances
count as an answer heard whole, which as one cut short, what is read out of Orca's debug
log (lines as Orca 43 writes them), and the switch that makes a machine that cannot run
Orca fail instead of skipping.

Usage: speech_match_test.py
"""
import datetime
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import orca_session  # noqa: E402
import run_demo_test  # noqa: E402
from orca_session import Failure, OrcaLog, holds_answer, holds_any, shortened_in  # noqa: E402

SORRY = "Sorry, the bill could not be identified."
NOT_READY = ("The scanner is not ready.",
             "The scanner is not ready: it refused the setting read-only.")


class WholeAnswer(unittest.TestCase):
    CASES = [
        # utterance, answer, heard whole
        ("20", "20", True),                    # inserted into the focused box
        ("20.", "20", True),                   # focus arriving: Orca's full stop
        ("20 selected.", "20", True),          # focus arriving on selected text
        (SORRY, SORRY, True),
        (SORRY + " selected.", SORRY, True),
        ("2", "20", False),
        ("2.", "20", False),
        ("10", "100", False),
        ("120", "20", False),
        ("Probably a 20", "20", False),
        ("Probably a 20.", "20", False),
        ("20 20", "20", False),
        ("Result read only text.", "20", False),
        (SORRY[:-1], SORRY, False),
        (SORRY + ".", SORRY, False),
        ("Sorry, the bill could not be identified. Try again.", SORRY, False),
    ]

    def test_table(self):
        for utterance, answer, whole in self.CASES:
            with self.subTest(utterance=utterance, answer=answer):
                self.assertIs(holds_answer(utterance, answer), whole)

    def test_one_of_several_sentences(self):
        self.assertEqual(holds_any(NOT_READY[1], NOT_READY), NOT_READY[1])
        self.assertEqual(holds_any(NOT_READY[0], NOT_READY), NOT_READY[0])
        self.assertIsNone(holds_any("The scanner is not ready", NOT_READY))
        self.assertIsNone(holds_any("The scanner is not ready: it refused the setting",
                                    NOT_READY))


class CutShort(unittest.TestCase):
    CASES = [
        # text, answer, holds the answer cut short
        ("2", "20", True),
        ("2.", "20", True),
        ("2 selected.", "20", True),
        ("Probably a 2", "20", True),
        ("10", "100", True),
        ("1.", "10", True),
        (SORRY[:-1], SORRY, True),             # as Orca reads it out of the box
        (SORRY[:-1] + " selected.", SORRY, True),
        ("20", "20", False),
        ("20.", "20", False),
        ("120", "20", False),
        ("25", "20", False),
        ("100", "100", False),
        (SORRY, SORRY, False),
        ("1", "1", False),                     # one character: cut short it is silence
    ]

    def test_table(self):
        for text, answer, short in self.CASES:
            with self.subTest(text=text, answer=answer):
                self.assertIs(shortened_in(text, answer), short)


# Orca 43's debug log, as it reads a text-change answer (Enter, then "20") and then the
# focus arriving on the box that holds the sentence (Qt 6.4 hands it out cut short).
LOG = """\
19:07:53.549390 - SPEECH OUTPUT: 'return ' {'established': False}
19:07:53.862381 - EVENT MANAGER: object:text-changed:delete for [text | Result] in [application | notaro] (0, 31, Press enter to identify a bill.)
19:07:53.864602 - EVENT MANAGER: object:text-changed:insert for [text | Result] in [application | notaro] (0, 2, 20)
19:07:53.999603 - SPEECH OUTPUT: '20'[{'established': False}]
19:07:59.386469 - EVENT MANAGER: object:state-changed:focused for [text | Result] in [application | notaro] (1, 0, [text | Result])
19:07:59.752990 - INFO: Getting text attributes for [text | Result] (chars: 0-40)
                  GENERATION TIME: 0.0132  ---->  currentLineText=[Sorry, the bill could not be identified]
19:07:59.768871 - SPEECH OUTPUT: 'Result read only text.'{'established': False}
19:07:59.771022 - SPEECH OUTPUT: 'Sorry, the bill could not be identified.'{'established': False}
"""
DAY = datetime.date(2024, 5, 1)


def at(clock):
    return datetime.datetime.combine(DAY, datetime.time.fromisoformat(clock))


class DebugLog(unittest.TestCase):
    def setUp(self):
        self.log = OrcaLog(LOG.splitlines(True), day=DAY)

    def test_reads_speech_events_and_fetched_text(self):
        self.assertEqual([t for _, t in self.log.speech],
                         ["return ", "20", "Result read only text.", SORRY])
        self.assertEqual([e[1] for e in self.log.events],
                         ["object:text-changed:delete", "object:text-changed:insert",
                          "object:state-changed:focused"])
        self.assertEqual(self.log.fetched, [(at("19:07:59.752990"), SORRY[:-1])])

    def test_answer_after_enter_and_its_latency(self):
        start, end = at("19:07:53.5"), at("19:07:55")
        self.assertEqual(self.log.check_answer("20", start, end, "t"),
                         (at("19:07:53.999603"), "20"))
        seconds, cause = self.log.latency("20", start, end, ("text", "Result"))
        self.assertAlmostEqual(seconds, 0.135001, places=6)
        self.assertEqual(cause, "object:text-changed:insert for [text | Result]")
        self.assertIsNone(self.log.latency("20", start, end, ("text", "Other box")))

    def test_a_shorter_or_other_answer_fails(self):
        start, end = at("19:07:53.5"), at("19:07:55")
        for wrong in ["2", "200", "Probably a 20"]:
            with self.subTest(expected=wrong):
                with self.assertRaises(Failure):
                    self.log.check_answer(wrong, start, end, "t")

    def test_sentence_read_cut_short_fails_though_spoken_with_a_full_stop(self):
        start, end = at("19:07:59"), at("19:08:00")
        with self.assertRaisesRegex(Failure, "cut short.*read from the box"):
            self.log.check_answer(SORRY, start, end, "t")
        seconds, cause = self.log.latency(SORRY, start, end, ("text", "Result"))
        self.assertAlmostEqual(seconds, 0.384553, places=6)
        self.assertEqual(cause, "object:state-changed:focused for [text | Result]")

    def test_hedged_or_shortened_line_in_the_log_fails(self):
        for line in ["'Probably a 20'[{}]", "'2'[{}]", "'2.'{}"]:
            with self.subTest(line=line):
                log = OrcaLog(["10:00:00.000001 - SPEECH OUTPUT: %s\n" % line], day=DAY)
                with self.assertRaises(Failure):
                    log.check_answer("20", at("09:00"), at("11:00"), "t")

    def test_past_midnight(self):
        log = OrcaLog(["23:59:59.900000 - SPEECH OUTPUT: 'return '{}\n",
                       "00:00:00.100000 - SPEECH OUTPUT: '20'[{}]\n"], day=DAY)
        self.assertEqual(log.speech[1][0] - log.speech[0][0], datetime.timedelta(seconds=0.2))


class DemoNames(unittest.TestCase):
    """The demo tests take the answer a scan must give from its file name."""

    def test_sample_names(self):
        for name, answer in [("samples/Lumen/20-side1-orient1.tif", "20"),
                             ("samples/Lumen-Colour/100-side1-orient0.tif", "100"),
                             ("samples/Lumen/blank.tif", SORRY),
                             ("samples/Lumen/20.tif", None),
                             ("samples/Lumen/scan-20-side1-orient1.tif", None)]:
            with self.subTest(name=name):
                self.assertEqual(run_demo_test.answer_for(name), answer)

    def test_served_bill(self):
        log = ('Scanner "Noname PNM file reader (2)" serves a Lumen Colour bill: '
               '5-side1-orient0.ppm\n'
               'Scanner "Noname PNM file reader (1)" serves a Lumen bill: '
               '20-side1-orient1.pbm\n')
        self.assertEqual(run_demo_test.served_denomination(log), "20")
        for wrong in ['Scanner "Noname PNM file reader (1)" serves a Lumen bill: Lumen-bill.pbm',
                      'Scanner "Noname PNM file reader (2)" serves a Lumen bill: 5-side1.pbm',
                      ""]:
            with self.subTest(log=wrong):
                with self.assertRaises(Failure):
                    run_demo_test.served_denomination(wrong)


class CannotRunHere(unittest.TestCase):
    """Where Orca's programs are missing, a speech test skips (77), but fails (1) when
    the machine must run it, with the same reason."""

    def run_without_programs(self, require):
        env = {k: v for k, v in os.environ.items() if k != orca_session.REQUIRE_FLAG}
        env["PATH"] = "/nonexistent"
        if require is not None:
            env[orca_session.REQUIRE_FLAG] = require
        return subprocess.run([sys.executable, os.path.join(HERE, "probe_speech_test.py"),
                               "/nonexistent/probe"], env=env, capture_output=True, text=True,
                              timeout=60)

    def test_switch(self):
        for require, code, verdict in [(None, orca_session.SKIP, "SKIPPED"),
                                       ("0", orca_session.SKIP, "SKIPPED"),
                                       ("1", 1, "FAILED")]:
            with self.subTest(require=require):
                run = self.run_without_programs(require)
                self.assertEqual(run.returncode, code, run.stdout + run.stderr)
                self.assertRegex(run.stdout, verdict + ": the screen-reader test needs orca, ")


if __name__ == "__main__":
    unittest.main(verbosity=2)
