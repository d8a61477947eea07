#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which folder may include which: dependencies point downwards only, the dialog sees the
scanner through its dispatch layer alone, SANE's header appears only in the SANE-thread
code, OpenCV's only in the feature stage, and the engine, image files, platform layer and synthetic pages build without Qt.

Usage: check_includes.py SOURCE_ROOT     check the tree; exit 1 and list what breaks a rule
       check_includes.py --self-test     show that planted breaches are caught
"""
import os
import re
import sys
import tempfile

# Folder -> the project's folders its files may include (its own always).
MAY_INCLUDE = {
    "platform": [],
    "engine": [],
    "synth": [],
    "features": [],
    "recognition": ["engine", "features"],
    "imagefile": ["platform"],
    "scanner/dispatch": [],
    "scanner/sane": ["scanner/dispatch", "imagefile", "platform"],
    "scanner/control": ["scanner/dispatch", "scanner/sane", "imagefile", "platform"],
    "modelmaking": ["engine", "imagefile"],
    "text": ["engine"],
    # The dialog's parts, from the bottom: its sentences, the widgets the screen reader and
    # large type need, counting, scanning, teaching; only the dialog itself sees them all.
    "app/base": ["engine"],
    "app/accessibility": [],
    "app/widgets": ["app/accessibility"],
    "app/counting": ["app/base", "text", "engine"],
    "app/scanning": ["app/base", "scanner/dispatch", "recognition", "imagefile", "engine", "platform"],
    "app/teaching": ["app/widgets", "app/base", "modelmaking", "recognition", "imagefile", "engine", "platform"],
    "app": ["app/teaching", "app/scanning", "app/counting", "app/widgets", "app/accessibility", "app/base",
            "scanner/dispatch", "modelmaking", "recognition", "text", "imagefile", "engine", "platform"],
    "tools": ["modelmaking", "recognition", "features", "text", "engine", "imagefile", "synth", "platform"],
}
# The one file that makes the real scanner control: the program's start.
EXCEPTIONS = {("app/ReaderApp.cpp", "scanner/control")}
# System headers a folder may not see: (folder prefixes allowed, header pattern, name).
SYSTEM_RULES = [
    (["scanner/sane"], re.compile(r"^sane/"), "SANE's header"),
    (["app", "scanner/control", "scanner/sane", "text", "tools"], re.compile(r"^Q[A-Za-z]*(/|$)|^qt"), "Qt"),
    (["features"], re.compile(r"^opencv"), "OpenCV"),
]
SOURCE = re.compile(r"\.(c|cc|cpp|h|hpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The checked folder a source file belongs to, or None."""
    best = None
    for folder in MAY_INCLUDE:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def breaches(root):
    found = []
    project = sorted(MAY_INCLUDE, key=len, reverse=True)
    for top in sorted({f.split("/")[0] for f in MAY_INCLUDE}):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not SOURCE.search(name):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                folder = folder_of(path)
                if folder is None:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as src:
                    for number, line in enumerate(src, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header = match.group(2)
                        where = "%s:%d includes %s" % (path, number, header)
                        target = next((f for f in project if header.startswith(f + "/")), None)
                        if target is not None:
                            if target != folder and target not in MAY_INCLUDE[folder] and \
                                    (path, target) not in EXCEPTIONS:
                                found.append("%s: %s may not include %s" % (where, folder, target))
                            continue
                        for allowed, pattern, what in SYSTEM_RULES:
                            if pattern.search(header) and \
                                    not any(path.startswith(a if a.endswith("/") else a + "/")
                                            for a in allowed):
                                found.append("%s: %s is only for %s" % (where, what,
                                                                         ", ".join(allowed)))
    return found


def self_test():
    planted = {
        "app/Dialog.cpp": '#include "scanner/sane/SaneDevice.h"\n',
        "app/Other.cpp": "#include <sane/sane.h>\n",
        "engine/Stage.cpp": '#include "platform/File.h"\n#include <QString>\n',
        "imagefile/Reader.cpp": '#include "engine/Engine.h"\n',
        "scanner/dispatch/Variant.h": '#include "scanner/control/SaneScannerControl.h"\n',
        "platform/File.cpp": '#include "platform/File.h"\n#include <sys/stat.h>\n',
        "recognition/Look.cpp": '#include <opencv2/core.hpp>\n#include "features/FeatureSet.h"\n',
        "features/Detect.cpp": '#include <opencv2/core.hpp>\n#include "engine/Identify.h"\n',
        "app/teaching/Session.cpp": '#include "app/ReaderDlg.h"\n#include "app/base/DialogText.h"\n',
        "app/scanning/Scan.cpp": '#include "app/teaching/TeachingPlan.h"\n',
        "app/accessibility/Frame.cpp": '#include "app/widgets/ResultBox.h"\n#include <QWidget>\n',
        "app/ReaderDlg.cpp": '#include "app/teaching/TeachingSession.h"\n#include "scanner/sane/SaneDevice.h"\n',
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in planted.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        found = breaches(root)
    expected = ["app/Dialog.cpp:1", "app/Other.cpp:1", "engine/Stage.cpp:1", "engine/Stage.cpp:2",
                "imagefile/Reader.cpp:1", "scanner/dispatch/Variant.h:1", "recognition/Look.cpp:1",
                "features/Detect.cpp:2", "app/teaching/Session.cpp:1", "app/scanning/Scan.cpp:1",
                "app/accessibility/Frame.cpp:1", "app/ReaderDlg.cpp:2"]
    caught = sorted(b.split(" ")[0] for b in found)
    if caught != sorted(expected) or any(b.startswith("platform/") for b in found):
        print("the check caught %r, not %r:\n%s" % (caught, expected, "\n".join(found)))
        return 1
    print("planted breaches caught:\n" + "\n".join(found))
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    found = breaches(argv[1])
    if found:
        print("includes that break the layers:\n" + "\n".join(found))
        return 1
    print("every include keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
