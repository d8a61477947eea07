#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Teaching a currency by ear, with the real program, the real SANE library's
file-reader backend serving demo bills, and the real Orca.

Ctrl+T opens the fields: each must be spoken by its label as the focus reaches it. The
name, one denomination and its bill's size are typed, black and white kept, and Enter
starts the teaching: every instruction must be spoken whole after its key press. A page
of the wrong size must be refused with the reason and the step asked again, Escape must
ask whether to stop and No must give the step again; the four
views of the bill are taken, Escape passes over a second bill, and the currency must be
said to be made and then
announced ready, saved in the user's data folder and used for the next Enter.

Usage: teach_speech_test.py --program NOTARO --synth NOTARO_SYNTH --sane-template DIR
                            --currency NAME
"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402
import pages  # noqa: E402
import reader_setup  # noqa: E402

READY = "Press enter to identify a bill."
NAME = "Homemade"
VALUE = "20"
# Under AddressSanitizer a scan takes several times as long.
ANSWER_SECONDS = 90
VIEWS = [(0, 0, "face up", "top"), (0, 1, "face up", "bottom"),
         (1, 0, "face down", "top"), (1, 1, "face down", "bottom")]
FIELDS = ["Currency name", "Denominations, for example 5, 10, 20, 50",
          "Bill width in millimetres, one for all or one per denomination",
          "Bill height in millimetres, one for all or one per denomination",
          "Black and white: for notes told apart by their print, scanned finer"]


def lay(face, edge, second=False):
    if second:
        return ("Lay a second %s %s in the top-left corner of the glass, its %s edge against "
                "the top, and press Enter, or Escape if you have no second %s."
                % (VALUE, face, edge, VALUE))
    return ("Lay a %s %s in the top-left corner of the glass, its %s edge against the top, "
            "and press Enter." % (VALUE, face, edge))


def make_pages(synth, folder, currency):
    """The four views of a demo 20, and a page as a scanner gives it for a smaller bill
    (the engine searches for each edge only an inch in from the box it expects, so the
    page itself ends half an inch below the bill)."""
    views = []
    for side, orient, _, _ in VIEWS:
        page = os.path.join(folder, "view-%d-%d.pbm" % (side, orient))
        pages.render_bill(synth, page, VALUE, side, orient, False)
        views.append(page)
    magic, width, height = pages.read_pnm_size(views[0])
    small = os.path.join(folder, "small.pbm")
    pages.write_plain_bill(small, magic, width, 2 * pages.BITONAL_DPI, 460, 150, pages.BITONAL_DPI)
    return views, small


def type_text(desk, text):
    """Types letters and digits one key at a time, each echoed before the next: keys
    sent faster than Orca answers them for Qt are held up for many seconds."""
    for char in text:
        subprocess.run(["xdotool", "key", char], env=desk.env, check=True, timeout=15)
        desk.wait_for_quiet(seconds=0.3)


def wait_for_sentences(desk, answer, mark):
    desk.wait_for_sentences(answer, since=mark, timeout=ANSWER_SECONDS)


def run():
    args = reader_setup.argument_parser().parse_args()
    currency = pages.describe_currency(args.synth)
    if VALUE not in currency["denominations"]:
        raise orca_session.Failure("the demo currency has no %s" % VALUE)
    # The bill as printed (the model's size less its slack), in whole millimetres.
    width_mm = round((currency["bill_width"] - 25) * 0.254)
    height_mm = round((currency["bill_height"] - 25) * 0.254)
    with orca_session.DesktopSession() as desk:
        try:
            views, small = make_pages(args.synth, desk.root, currency)
        except subprocess.CalledProcessError as why:
            raise orca_session.Failure("the bill renderer failed: %s" % why.stderr)
        reader = reader_setup.Reader(desk, args.program, args.sane_template, args.currency,
                                     ["filename = " + views[0]])
        program = reader.process
        desk.focus_window_of(program, timeout=60)
        desk.wait_for_list_rows(program, "Scanner Source", timeout=60)
        desk.wait_for_box_text(program, "Result", READY)
        desk.wait_for_quiet()

        expected = []

        def key(name, answer=None, said=()):
            mark = desk.press(name)
            if answer is not None:
                wait_for_sentences(desk, answer, mark)
            for text in said:
                desk.wait_for_speech(text, since=mark, timeout=ANSWER_SECONDS)
            desk.wait_for_quiet()
            expected.append(answer)

        def fill_fields(name):
            """Ctrl+T and the fields, each said by its label as the focus arrives."""
            key("ctrl+t", said=("Teach a currency", FIELDS[0]))
            for label, text in zip(FIELDS[1:], [name, VALUE, str(width_mm), str(height_mm)]):
                type_text(desk, text)
                desk.wait_for_quiet()
                key("Tab", said=(label,))

        fill_fields(NAME)
        # A filled field is read whole when the focus comes back to it.
        reread = len(desk.presses)
        key("shift+Tab", said=(FIELDS[3], str(height_mm)))
        key("Tab", said=(FIELDS[4],))

        key("Return", answer=lay("face up", "top"))
        reader.serve(small)
        key("Return", answer="The bill found is not %d by %d millimetres. %s"
            % (width_mm, height_mm, lay("face up", "top")))
        # Escape on a first bill asks before anything is dropped; Enter is No.
        key("Escape", said=("Stop teaching %s? Its scans are dropped; the currencies you have "
                            "stay as they are." % NAME,))
        key("Return", answer=lay("face up", "top"))
        for i, page in enumerate(views):
            reader.serve(page)
            after = lay(*VIEWS[i + 1][2:]) if i + 1 < len(VIEWS) else lay("face up", "top", True)
            key("Return", answer="Found. " + after)
        # The files are made meanwhile, said first; the answer comes once they are, with no key.
        ready = "The currency %s is ready." % NAME
        # Escape passes over the second bill and ends the teaching: the making takes a
        # moment, and the ready sentence lands while the box is still being read anew.
        mark = desk.press("Escape")
        wait_for_sentences(desk, ready, mark)
        desk.wait_for_quiet()
        expected.append(ready)

        model = os.path.join(desk.env["XDG_DATA_HOME"], "notaro", "currencies", NAME + ".ezm")
        if not os.path.exists(model):
            raise orca_session.Failure("the taught currency %s was not saved" % model)
        reader.serve(views[2])
        key("Return", answer=VALUE)

        # Taught again, under another name, with a second bill of every view: the last
        # Enter ends the teaching, the making (with its calibration) said first and the
        # currency ready after it, with no key.
        second = "Secondmade"
        fill_fields(second)
        key("Return", answer=lay("face up", "top"))
        for bill in (False, True):
            for i, page in enumerate(views):
                reader.serve(page)
                if i + 1 < len(VIEWS):
                    key("Return", answer="Found. " + lay(*VIEWS[i + 1][2:], second=bill))
                elif not bill:
                    key("Return", answer="Found. " + lay("face up", "top", True))
        mark = desk.press("Return")
        wait_for_sentences(desk, "The currency %s is ready." % second, mark)
        desk.wait_for_quiet()
        expected.append("The currency %s is ready." % second)

        reader.end_with_escape(desk, orca_session.Failure)
        expected.append(None)
        spoken = desk.check_spoken_after_presses(expected)
        check_field_read_whole(desk, reread, str(height_mm))
        orca_session.log("Orca spoke:\n" + spoken)


def check_field_read_whole(desk, press, text):
    """In Orca's log, between that key press and the next: the field's text spoken as a
    word of its own, and neither spoken nor read from the field cut short."""
    orca = desk.orca_log()
    start, end = desk.presses[press][1], desk.presses[press + 1][1]
    window = [said for when, said in orca.speech if start <= when < end]
    fetched = [said for when, said in orca.fetched if start <= when < end]
    if not any(re.search(r"(?<![\w])%s(?![\w])" % re.escape(text), said) for said in window):
        raise orca_session.Failure("the field holding %r was not read whole; Orca spoke:\n%s"
                                   % (text, "\n".join(window) or "(nothing)"))
    short = [said for said in window + fetched if orca_session.shortened_in(said, text)]
    if short:
        raise orca_session.Failure("the field holding %r was read cut short: %r" % (text, short))


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=400))
