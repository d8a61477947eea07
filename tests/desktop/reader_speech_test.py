#!/usr/bin/python3
"""What a blind user hears from the real reader dialog.

The real program runs with the real SANE library, whose file-reader backend serves
demo bill pages (rendered by the demo currency's own renderer), and with Orca
listening. Enter three times: a bill, a bill of another denomination on its other face
(so that no answer can pass for the one before), and a page that has a bill's size but
no design; each answer must be spoken whole after its own key press, never cut short.
Then a scanner that refuses its settings must give a spoken "The scanner is not ready"
box, and the result box must be read whole when the focus comes back to it. Escape must
end the program cleanly with no scan file left behind.

Usage: reader_speech_test.py --program NOTARO --synth NOTARO_SYNTH --sane-template DIR
                             --currency NAME [--colour]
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
# The result box while the scanner list fills, and once it is ready for Enter. Orca
# reads whichever the box holds when the focus arrives, and not the change after it.
START = ("Looking for scanners...", "Press enter to identify a bill.")
READY = START[-1]
NOT_IDENTIFIED = "Sorry, the bill could not be identified."
# The box for a refused setting; the dialog is to name the setting.
NOT_READY = ("The scanner is not ready.",
             "The scanner is not ready: it refused the setting read-only.")
# Under AddressSanitizer a scan takes several times as long.
ANSWER_SECONDS = 90


def parse_args():
    parser = reader_setup.argument_parser()
    parser.add_argument("--colour", action="store_true", help="the currency scans in colour")
    return parser.parse_args()


def make_pages(args, folder):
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
    return [(front, first), (back, second), (plain, NOT_IDENTIFIED)]


def run():
    args = parse_args()
    model = os.path.join(os.path.dirname(os.path.abspath(args.program)), args.currency + ".ezm")
    if not os.path.exists(model):
        raise orca_session.Failure("the demo currency's model file %s is missing" % model)
    with orca_session.DesktopSession() as desk:
        scans = make_pages(args, desk.root)
        reader = reader_setup.Reader(desk, args.program, args.sane_template, args.currency,
                                     ["filename = " + scans[0][0]])
        program = reader.process
        desk.focus_window_of(program, timeout=60)
        desk.wait_for_speech(START, timeout=60)
        sources = desk.wait_for_list_rows(program, "Scanner Source", timeout=60)
        if PNM_SOURCE not in sources:
            raise orca_session.Failure("the scanner list %r lacks %r" % (sources, PNM_SOURCE))
        desk.wait_for_box_text(program, "Result", READY)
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
        desk.wait_for_answer(NOT_READY, since=mark, timeout=ANSWER_SECONDS)
        desk.wait_for_quiet()
        expected.append(NOT_READY)
        box = len(expected) - 1

        # Enter closes the box; without a window manager the test hands the focus back,
        # and Orca reads the result box, which still holds the last answer: whole, though
        # Qt's own line edit would have it read cut short on this path.
        desk.press("Return")
        mark = len(desk.spoken_text())
        desk.focus_window_of(program)
        desk.wait_for_answer(NOT_IDENTIFIED, since=mark)
        desk.wait_for_quiet()
        expected.append(NOT_IDENTIFIED)

        reader.end_with_escape(desk, orca_session.Failure)
        expected.append(None)
        spoken = desk.check_spoken_after_presses(expected, sources={box: ("alert", None)})
        orca_session.log("Orca spoke:\n" + spoken)


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=400))
