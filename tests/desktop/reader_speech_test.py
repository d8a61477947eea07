#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears from the real reader dialog.

The real program runs with the real SANE library, whose file-reader backend serves
demo bill pages (rendered by the demo currency's own renderer), and with Orca
listening. Enter three times: a bill, a bill of another denomination on its other face
(so that no answer can pass for the one before), and a page that has a bill's size but
no design; each answer must be spoken whole after its own key press, never cut short.
Then a scanner that refuses its settings must give a spoken "The scanner is not ready"
box, and the result box must be read whole when the focus comes back to it. Escape must
end the program cleanly with no scan file left behind.

With --language de the program runs under LANG=de_DE.UTF-8 (LANGUAGE and LC_ALL unset)
and every sentence heard must be the German one, whole.

Usage: reader_speech_test.py --program NOTARO --synth NOTARO_SYNTH --sane-template DIR
                             --currency NAME [--colour] [--language de]
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402
import pages  # noqa: E402
import reader_setup  # noqa: E402

PNM_SOURCE = reader_setup.PNM_SOURCE


class Words:
    """What the program says in one language, and the locale that asks for it."""

    def __init__(self, locale, start, not_identified, not_ready, result, scanner_list,
                 cancel_button):
        self.locale = locale
        # The result box while the scanner list fills, and once it is ready for Enter.
        # Orca reads whichever the box holds when the focus arrives, and not the change
        # after it.
        self.start = start
        self.ready = start[-1]
        self.not_identified = not_identified
        # The box for a refused setting; the dialog is to name the setting.
        self.not_ready = not_ready
        self.result = result
        self.scanner_list = scanner_list
        # The Cancel button as Orca names it, in its own language: the control's name
        # from the program, its kind from Orca.
        self.cancel_button = cancel_button

    def environment(self):
        """The program's locale variables: the session's English, or this language
        through LANG alone."""
        if self.locale is None:
            return {}
        return {"LANG": self.locale, "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}


LANGUAGES = {
    "en": Words(None,
                ("Looking for scanners...", "Press enter to identify a bill."),
                "Sorry, the bill could not be identified.",
                ("The scanner is not ready.",
                 "The scanner is not ready: it refused the setting read-only."),
                "Result", "Scanner Source", "Cancel push button"),
    "de": Words("de_DE.UTF-8",
                ("Scanner werden gesucht...",
                 "Eingabetaste dr\u00fccken, um einen Geldschein zu erkennen."),
                "Leider wurde der Geldschein nicht erkannt.",
                ("Der Scanner ist nicht bereit.",
                 "Der Scanner ist nicht bereit: Er hat die Einstellung read-only abgelehnt."),
                "Ergebnis", "Scanner", "Abbrechen Druckknopf"),
}
# Under AddressSanitizer a scan takes several times as long.
ANSWER_SECONDS = 90


def parse_args():
    parser = reader_setup.argument_parser()
    parser.add_argument("--colour", action="store_true", help="the currency scans in colour")
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="en",
                        help="the language the program is started in")
    return parser.parse_args()


def make_pages(args, folder, words):
    """Two bills of different denominations, one of them on its other face and the other
    way round, and a plain page of a bill's size: (page, answer) in the order to scan."""
    currency = pages.describe_currency(args.synth)
    names = currency["denominations"]
    if len(names) < 2:
        raise orca_session.Failure("the demo currency needs two denominations, it has %r"
                                   % names)
    # Several digits each, so that a reading cut short ("2", "10") is told apart.
    first, second = names[len(names) // 2], names[-1]
    ext = ".ppm" if args.colour else ".pbm"
    front = os.path.join(folder, "bill-front" + ext)
    back = os.path.join(folder, "bill-back" + ext)
    plain = os.path.join(folder, "plain-bill" + ext)
    try:
        pages.render_bill(args.synth, front, first, 0, 0, args.colour)
        pages.render_bill(args.synth, back, second, 1, 1, args.colour)
    except subprocess.CalledProcessError as why:
        raise orca_session.Failure("the bill renderer failed: %s" % why.stderr)
    pages.write_plain_bill_like(front, currency, plain)
    return [(front, first), (back, second), (plain, words.not_identified)]


def run():
    args = parse_args()
    model = os.path.join(os.path.dirname(os.path.abspath(args.program)), args.currency + ".ezm")
    if not os.path.exists(model):
        raise orca_session.Failure("the demo currency's model file %s is missing" % model)
    words = LANGUAGES[args.language]
    # Orca runs in the user's language, as in a session of that language.
    with orca_session.DesktopSession(orca_locale=words.locale) as desk:
        scans = make_pages(args, desk.root, words)
        reader = reader_setup.Reader(desk, args.program, args.sane_template, args.currency,
                                     ["filename = " + scans[0][0]], words.environment())
        program = reader.process
        desk.focus_window_of(program, timeout=60)
        # The search's end changes the box with no key: it must be read out all the same.
        desk.wait_for_speech(words.ready, timeout=60)
        sources = desk.wait_for_list_rows(program, words.scanner_list, timeout=60)
        if PNM_SOURCE not in sources:
            raise orca_session.Failure("the scanner list %r lacks %r" % (sources, PNM_SOURCE))
        desk.wait_for_box_text(program, words.result, words.ready)
        desk.wait_for_quiet()

        expected = []
        for page, answer in scans:
            reader.serve(page)
            mark = desk.press("Return")
            desk.wait_for_answer(answer, since=mark, timeout=ANSWER_SECONDS)
            desk.wait_for_quiet()
            expected.append(answer)

        # A setting the scanner refuses: opening it fails, so it is not ready.
        reader.presets(["read-only = 1"])
        mark = desk.press("Return")
        desk.wait_for_answer(words.not_ready, since=mark, timeout=ANSWER_SECONDS)
        desk.wait_for_quiet()
        expected.append(words.not_ready)
        box = len(expected) - 1

        # Enter closes the box; without a window manager the test hands the focus back,
        # and Orca reads the result box, which holds the failure, never the answer before
        # it: whole, though Qt's own line edit would have it read cut short on this path.
        desk.press("Return")
        mark = len(desk.spoken_text())
        desk.focus_window_of(program, alone=True)
        desk.wait_for_answer(words.not_ready, since=mark)
        desk.wait_for_quiet()
        expected.append(words.not_ready)
        # Shift+Tab to Cancel, named and of its kind in the user's language; Tab back.
        mark = desk.press("shift+Tab")
        desk.wait_for_speech(words.cancel_button, since=mark, timeout=ANSWER_SECONDS)
        desk.wait_for_quiet()
        expected.append(words.cancel_button)
        button = len(expected) - 1
        mark = desk.press("Tab")
        desk.wait_for_answer(words.not_ready, since=mark)
        desk.wait_for_quiet()
        expected.append(words.not_ready)

        reader.end_with_escape(desk, orca_session.Failure)
        expected.append(None)
        heard_from = {i: ("text", words.result) for i in range(len(expected))}
        heard_from[box] = ("alert", None)
        heard_from[button] = ("push button", None)
        spoken = desk.check_spoken_after_presses(expected, sources=heard_from)
        orca_session.log("Orca spoke:\n" + spoken)


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=400))
