#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue is complete: the catalogue update run on today's sources would change
nothing, so no text is new (unfinished) or gone (obsolete); every text has a
translation, and each translation keeps the source's placeholders (%1, %2...) and, where
the source marks a shortcut letter with &, marks one too.

Usage: check_translations.py LUPDATE SOURCE_ROOT FOLDER... -- FILE.ts...
       check_translations.py LUPDATE --self-test   show that planted faults are caught
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+)")
# A shortcut letter: & not doubled (&& writes an ampersand).
ACCELERATOR = re.compile(r"(?<!&)&(?!&)\S")


def updated(lupdate, root, folders, ts):
    """The catalogue as the update would leave it, made on a copy."""
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        # -I: the tr() contexts declared in the headers are found as the compiler finds them.
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "-I", root] + folders + ["-ts", copy],
                             cwd=root, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            raise SystemExit("lupdate failed:\n" + run.stderr)
        return ET.parse(copy).getroot()


def faults(catalogue, name):
    """(faults, {context: number of texts translated}) of one updated catalogue."""
    found = []
    done = {}
    for context in catalogue.iter("context"):
        where = context.findtext("name")
        done.setdefault(where, 0)
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "" if translation is None else (translation.text or "")
            state = "" if translation is None else translation.get("type", "")
            label = "%s: [%s] %r" % (name, where, source)
            if state in ("obsolete", "vanished"):
                found.append("%s: no longer in the sources" % label)
            elif state == "unfinished" or not text:
                found.append("%s: not translated" % label)
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append("%s: placeholders %s became %r" % (label, PLACEHOLDER.findall(source), text))
            elif bool(ACCELERATOR.search(source)) != (len(ACCELERATOR.findall(text)) == 1):
                found.append("%s: the shortcut letter is lost in %r" % (label, text))
            else:
                done[where] += 1
    return found, done


def check(lupdate, root, folders, catalogues):
    problems = []
    counts = []
    for ts in catalogues:
        name = os.path.basename(ts)
        found, done = faults(updated(lupdate, root, folders, ts), name)
        problems += found
        counts.append("%s: %d texts translated (%s)" % (
            name, sum(done.values()), ", ".join("%s %d" % item for item in sorted(done.items()))))
    return problems, counts


def self_test(lupdate):
    source = ('#include <QCoreApplication>\n'
              'QString a() { return QCoreApplication::translate("C", "Saved %1 in %2"); }\n'
              'QString b() { return QCoreApplication::translate("C", "&Copy"); }\n'
              'QString c() { return QCoreApplication::translate("C", "New text"); }\n')
    catalogue = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'
                 '<context><name>C</name>\n'
                 '<message><source>Saved %1 in %2</source><translation>%1 gespeichert</translation></message>\n'
                 '<message><source>&amp;Copy</source><translation>Kopieren</translation></message>\n'
                 '<message><source>Gone</source><translation>Weg</translation></message>\n'
                 '</context>\n</TS>\n')
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src"))
        with open(os.path.join(root, "src", "a.cpp"), "w") as out:
            out.write(source)
        ts = os.path.join(root, "notaro_de.ts")
        with open(ts, "w") as out:
            out.write(catalogue)
        problems, _ = check(lupdate, root, ["src"], [ts])
    expected = ["'Saved %1 in %2': placeholders", "'&Copy': the shortcut letter", "'New text': not translated",
                "'Gone': no longer"]
    missed = [e for e in expected if not any(e in p for p in problems)]
    if missed or len(problems) != len(expected):
        print("the check missed %r; it found:\n%s" % (missed, "\n".join(problems)))
        return 1
    print("planted faults caught:\n" + "\n".join(problems))
    return 0


def main(argv):
    if len(argv) == 3 and argv[2] == "--self-test":
        return self_test(argv[1])
    split = argv.index("--")
    lupdate, root, folders, catalogues = argv[1], argv[2], argv[3:split], argv[split + 1:]
    problems, counts = check(lupdate, root, folders, catalogues)
    print("\n".join(counts))
    if problems:
        print("catalogues that are not complete:\n" + "\n".join(problems))
        return 1
    print("every catalogue is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
