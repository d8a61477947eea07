#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every way a blind user reaches the answer, heard through the real Orca.

The real program runs with the real SANE library, whose file-reader backend serves demo
bills of 5, 20 and 100 and a bill-sized page with no design. The table below is walked
key by key; for each press Orca's own log must hold what the row expects, whole (the
answer neither cut short, "2" for "20", nor hedged), between that press and the next.
Each answer comes from a bill other than the one before it. The time from the event
Orca got to its speech is printed for every row.

Run once without a window manager and once under one: some focus paths differ.

Usage: focus_paths_test.py --program NOTARO --synth NOTARO_SYNTH --sane-template DIR
                           --currency NAME [--window-manager PROGRAM]
"""
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402
import pages  # noqa: E402
import reader_setup  # noqa: E402

PNM_SOURCE = reader_setup.PNM_SOURCE
READY = "Press enter to identify a bill."
NOT_IDENTIFIED = "Sorry, the bill could not be identified."
REFUSED = "The scanner is not ready: it refused the setting read-only."
SCAN_FAILED = "Sorry, the scan failed."
# A model file in the user's currency folder that is none.
DAMAGED = "Broken"
DAMAGED_SAID = "The currency Broken could not be loaded: its file is not a model file."
CURRENCY_LIST = "Currency to be Recognized"
SCANNER_LIST = "Scanner Source"
ABOUT = "Names the banknote on your scanner."
# Under AddressSanitizer a scan takes several times as long.
ANSWER_SECONDS = 90


def parse_args():
    parser = reader_setup.argument_parser()
    parser.add_argument("--window-manager")
    return parser.parse_args()


class Row:
    """One key press: what the scanner serves first, the key, and what Orca must say.
    answer: the result box's text, read whole (its latency is measured);
    said: other utterances, each heard whole (a list's name and chosen row, a menu entry)."""

    def __init__(self, path, key, answer=None, said=(), serve=None):
        self.path, self.key, self.answer, self.said, self.serve = path, key, answer, said, serve


def table(bills, plain, scanners):
    five, twenty, hundred = bills
    found = "Scanners found: %d. %s" % (scanners, READY)
    return [
        Row("Enter in the box", "Return", answer="5", serve=five),
        Row("Tab to the currency list", "Tab", said=(CURRENCY_LIST, "Lumen")),
        Row("Shift+Tab back into the box", "shift+Tab", answer="5"),
        Row("Shift+Tab to Cancel", "shift+Tab", said=("Cancel push button", "Close Notaro")),
        Row("Tab back into the box", "Tab", answer="5"),
        Row("Alt+C", "alt+c", said=(CURRENCY_LIST, "Lumen"), serve=twenty),
        Row("Enter in the currency list", "Return", answer="20"),
        Row("Alt+S after a scan", "alt+s", said=(SCANNER_LIST, PNM_SOURCE)),
        Row("Escape in the scanner list", "Escape", answer="20"),
        Row("Alt+S", "alt+s", said=(SCANNER_LIST, PNM_SOURCE), serve=hundred),
        Row("Enter in the scanner list", "Return", answer="100"),
        Row("Alt+C, then", "alt+c", said=(CURRENCY_LIST, "Lumen")),
        Row("Escape in the currency list", "Escape", answer="100"),
        Row("F1", "F1", said=("alert Notaro",)),
        Row("closing the help", "Return", answer="100"),
        Row("the Menu key", "Menu", said=("Copy",)),
        Row("Escape in the menu", "Escape", answer="100"),
        Row("Shift+F10", "shift+F10", said=("Copy",)),
        Row("Down in the menu", "Down", said=("About Notaro...",)),
        Row("About", "Return", said=()),
        Row("closing About", "Return", answer="100"),
        Row("Enter on a page with no design", "Return", answer=NOT_IDENTIFIED, serve=plain),
        Row("Shift+Tab to Cancel", "shift+Tab", said=("Cancel push button",)),
        Row("Tab back to a sentence", "Tab", answer=NOT_IDENTIFIED),
        Row("Enter, a setting refused", "Return", said=("alert Notaro", REFUSED),
            serve="read-only = 1"),
        # The box holds the failure, never the answer before it.
        Row("closing the message box", "Return", answer=REFUSED),
        Row("Shift+Tab to Cancel", "shift+Tab", said=("Cancel push button",)),
        Row("Tab back to the failure", "Tab", answer=REFUSED),
        Row("Enter, a good scan", "Return", answer="20", serve=twenty),
        Row("Enter, the page missing", "Return", said=("alert Notaro", SCAN_FAILED),
            serve="filename = /nonexistent/page.pbm"),
        Row("closing the message box", "Return", answer=SCAN_FAILED),
        Row("Shift+Tab to Cancel", "shift+Tab", said=("Cancel push button",)),
        Row("Tab back to the failure", "Tab", answer=SCAN_FAILED),
        # The scanners looked for again: the end is read out, though no key brought it.
        Row("F5", "F5", answer=found, serve=five),
        Row("Enter after F5", "Return", answer="5"),
        # A damaged currency says why, when chosen and on each Enter, and scans nothing.
        Row("Alt+C to the damaged currency", "alt+c", said=(CURRENCY_LIST, "Lumen")),
        Row("Up to it", "Up", said=(DAMAGED,)),
        Row("Enter on it", "Return", answer=DAMAGED_SAID),
        Row("Enter again", "Return", answer=DAMAGED_SAID),
        Row("Alt+C from it", "alt+c", said=(CURRENCY_LIST, DAMAGED)),
        Row("Down to a good one", "Down", said=("Lumen",), serve=hundred),
        Row("Enter on it", "Return", answer="100"),
    ]


def make_pages(synth, folder):
    currency = pages.describe_currency(synth)
    bills = []
    for i, denomination in enumerate(("5", "20", "100")):
        if denomination not in currency["denominations"]:
            raise orca_session.Failure("the demo currency has no %s: %r"
                                       % (denomination, currency["denominations"]))
        page = os.path.join(folder, "bill-%s.pbm" % denomination)
        # Other faces and ways round too: the answer must not depend on the view.
        pages.render_bill(synth, page, denomination, i % 2, (i // 2) % 2, False)
        bills.append("filename = " + page)
    plain = os.path.join(folder, "plain-bill.pbm")
    pages.write_plain_bill_like(bills[0][len("filename = "):], currency, plain)
    return bills, "filename = " + plain


def live_wait(desk, row, mark):
    """Waits during the run until the row's speech came, so the next key does not cut it."""
    if row.answer is not None:
        desk.wait_for_sentences(row.answer, since=mark, timeout=ANSWER_SECONDS)
    for text in row.said:
        # The speech server spells some punctuation out ("dot dot dot"); Orca's own log
        # is checked whole afterwards.
        desk.wait_for_speech(text, since=mark, timeout=ANSWER_SECONDS)
    desk.wait_for_quiet()


def check(orca, rows, bounds):
    """Checks each row in Orca's own log; returns the report lines."""
    report = []
    for i, row in enumerate(rows):
        start, end = bounds[i], bounds[i + 1]
        what = "%s (key %s):" % (row.path, row.key)
        window = [text for when, text in orca.speech if start <= when < end]
        for text in row.said:
            if not any(orca_session.holds_answer(u, text) for u in window):
                raise orca_session.Failure("%s Orca did not say %r whole; it spoke:\n%s"
                                           % (what, text, "\n".join(window) or "(nothing)"))
        if row.answer is None:
            report.append("%-34s %s" % (row.path, " / ".join(window)))
            continue
        orca.check_answer(row.answer, start, end, what)
        timing = orca.latency(row.answer, start, end, ("text", "Result"))
        took = "%.3f s after %s" % timing if timing else "(no event logged before it)"
        report.append("%-34s %r %s" % (row.path, row.answer, took))
    return report


def check_noise(orca, start):
    """What a daily screen-reader user should not hear: selection talk, the credit line
    read again with every window, the About text twice."""
    speech = [text for when, text in orca.speech if when >= start]
    noisy = [t for t in speech if re.search(r"\b(un)?selected\b", t, re.IGNORECASE)]
    if noisy:
        raise orca_session.Failure("Orca spoke of selections: %r" % noisy)
    credit = [t for t in speech if "ORVA" in t and ABOUT not in t]
    if credit:
        raise orca_session.Failure("the credit line was read outside About: %r" % credit)
    about = sum(t.count(ABOUT) for t in speech)
    if about != 1:
        raise orca_session.Failure("the About text was read %d times, not once" % about)


def run():
    args = parse_args()
    with orca_session.DesktopSession(window_manager=args.window_manager) as desk:
        bills, plain = make_pages(args.synth, desk.root)
        currencies = os.path.join(desk.env["XDG_DATA_HOME"], "notaro", "currencies")
        os.makedirs(currencies, exist_ok=True)
        with open(os.path.join(currencies, DAMAGED + ".ezm"), "w") as out:
            out.write("this is no model file\n")
        reader = reader_setup.Reader(desk, args.program, args.sane_template, args.currency)
        program = reader.process
        desk.focus_window_of(program, timeout=60)
        scanners = desk.wait_for_list_rows(program, SCANNER_LIST, timeout=60)
        rows = table(bills, plain, len(scanners))
        desk.wait_for_box_text(program, "Result", READY)
        desk.wait_for_quiet()
        first = len(desk.presses)

        for row in rows:
            if row.serve:
                reader.presets([row.serve])
            mark = desk.press(row.key)
            live_wait(desk, row, mark)

        reader.end_with_escape(desk, orca_session.Failure)
        orca = desk.stop_orca()
        bounds = [when for _, when, _ in desk.presses[first:]]
        report = check(orca, rows, bounds)
        check_noise(orca, bounds[0])
        orca_session.log("window manager: %s" % (args.window_manager or "none"))
        orca_session.log("path, what Orca said, and how long after the event it spoke:\n" +
                         "\n".join(report))


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=600))
