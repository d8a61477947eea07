#!/usr/bin/python3
"""What a blind user hears from the real reader dialog.

The real program runs with the real SANE library, whose file-reader backend serves
demo bill pages (rendered by the demo currency's own renderer), and with Orca
listening. Enter three times: a bill, the same denomination on its other face, and a
page that has a bill's size but no design; each answer must be spoken after its own
key press. Then a scanner that refuses its settings must give a spoken "The scanner
is not ready." box. Escape must end the program cleanly with no scan file left behind.

Usage: reader_speech_test.py --program NOTARO --synth NOTARO_SYNTH --sane-template DIR
                             --currency NAME [--colour]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402
import pages  # noqa: E402

PNM_SOURCE = "Noname PNM file reader (1)"
NOT_IDENTIFIED = "Sorry, the bill could not be identified."
NOT_READY = "The scanner is not ready."
# Under AddressSanitizer a scan takes several times as long.
ANSWER_SECONDS = 90


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--synth", required=True)
    parser.add_argument("--sane-template", required=True)
    parser.add_argument("--currency", required=True, help="a model file beside the program")
    parser.add_argument("--colour", action="store_true", help="the currency scans in colour")
    return parser.parse_args()


def write_presets(sane_dir, lines):
    path = os.path.join(sane_dir, "notaro-presets.conf")
    with open(path + ".new", "w") as out:
        out.write("[pnm]\n" + "".join(line + "\n" for line in lines))
    # The control reads the presets each time it opens the scanner: replace, never
    # let it see half a file.
    os.replace(path + ".new", path)


def serve(sane_dir, page):
    write_presets(sane_dir, ["filename = " + page])


def make_pages(args, folder):
    """Two views of one bill (another face, the other way round), a plain page of a
    bill's size, and the denomination the bill pages must give."""
    currency = pages.describe_currency(args.synth)
    names = currency["denominations"]
    if not names:
        raise orca_session.Failure("the demo currency has no denominations")
    # A middle denomination reads more like a real answer than the smallest.
    denomination = names[len(names) // 2]
    ext = ".ppm" if args.colour else ".pbm"
    front = os.path.join(folder, "bill-front" + ext)
    back = os.path.join(folder, "bill-back" + ext)
    plain = os.path.join(folder, "plain-bill" + ext)
    try:
        pages.render_bill(args.synth, front, denomination, 0, 0, args.colour)
        pages.render_bill(args.synth, back, denomination, 1, 1, args.colour)
    except subprocess.CalledProcessError as why:
        raise orca_session.Failure("the bill renderer failed: %s" % why.stderr)
    pages.write_plain_bill_like(front, currency, plain)
    return front, back, plain, denomination


def run():
    args = parse_args()
    model = os.path.join(os.path.dirname(os.path.abspath(args.program)), args.currency + ".ezm")
    if not os.path.exists(model):
        raise orca_session.Failure("the demo currency's model file %s is missing" % model)
    with orca_session.DesktopSession() as desk:
        front, back, plain, denomination = make_pages(args, desk.root)
        sane_dir = os.path.join(desk.root, "sane")
        shutil.copytree(args.sane_template, sane_dir)
        settings_dir = os.path.join(desk.env["XDG_CONFIG_HOME"], "ORVA")
        os.makedirs(settings_dir)
        with open(os.path.join(settings_dir, "Notaro.conf"), "w") as out:
            out.write("[General]\nCurrency=%s\nScanSource=%s\n" % (args.currency, PNM_SOURCE))
        scratch = os.path.join(desk.root, "tmp")
        os.makedirs(scratch)
        serve(sane_dir, front)

        program = desk.start_program([args.program], {"SANE_CONFIG_DIR": sane_dir,
                                                      "TMPDIR": scratch})
        desk.focus_window_of(program, timeout=60)
        desk.wait_for_speech("Press enter to identify a bill.", timeout=60)
        sources = desk.wait_for_list_rows(program, "Scanner Source", timeout=60)
        if PNM_SOURCE not in sources:
            raise orca_session.Failure("the scanner list %r lacks %r" % (sources, PNM_SOURCE))
        desk.wait_for_quiet()

        expected = []
        for page, answer in [(front, denomination), (back, denomination),
                             (plain, NOT_IDENTIFIED)]:
            serve(sane_dir, page)
            mark = desk.press("Return")
            desk.wait_for_speech(answer, since=mark, timeout=ANSWER_SECONDS)
            desk.wait_for_quiet()
            expected.append(answer)

        # A setting the scanner refuses: opening it fails, so it is not ready.
        write_presets(sane_dir, ["read-only = 1"])
        mark = desk.press("Return")
        desk.wait_for_speech(NOT_READY, since=mark, timeout=ANSWER_SECONDS)
        desk.wait_for_quiet()
        expected.append(NOT_READY)

        # Enter closes the box; without a window manager the test hands the focus back,
        # and Orca reads the result box, which still holds the last answer.
        desk.press("Return")
        expected.append(None)
        mark = len(desk.spoken_text())
        desk.focus_window_of(program)
        desk.wait_for_speech(NOT_IDENTIFIED, since=mark)
        desk.wait_for_quiet()

        desk.press("Escape")
        expected.append(None)
        try:
            code = program.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise orca_session.Failure("Escape did not end the program")
        output = desk.program_output()
        if code != 0 or re.search(r"ERROR: \w+Sanitizer|runtime error:", output):
            raise orca_session.Failure("the program ended with status %s:\n%s"
                                       % (code, output[-4000:]))
        spoken = desk.check_spoken_after_presses(expected)
        left = os.listdir(scratch)
        if left:
            raise orca_session.Failure("scan files left behind in TMPDIR: %s" % left)
        orca_session.log("Orca spoke:\n" + spoken)


if __name__ == "__main__":
    sys.exit(orca_session.run_isolated(run, timeout_seconds=400))
