#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every C++ source of the tree is formatted as the root's .clang-format says.

Usage: check_format.py SOURCE_ROOT CLANG_FORMAT   exit 1 naming the files that differ
       check_format.py --self-test CLANG_FORMAT    show that a misformatted file is caught
Exits 77 (skipped) when CLANG_FORMAT cannot be run.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ["app", "engine", "imagefile", "platform", "scanner", "synth", "tools", "tests", "bench", "fuzz"]
SKIPPED = ["tests/data/"]
SUFFIXES = (".cpp", ".h")


def sources(root):
    """The tracked sources, or every source in the folders when the tree is not a git checkout."""
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--"] + FOLDERS,
                                capture_output=True, check=True).stdout.decode().split("\0")
    except (OSError, subprocess.CalledProcessError):
        listed = []
        for folder in FOLDERS:
            for parent, _, names in os.walk(os.path.join(root, folder)):
                listed += [os.path.relpath(os.path.join(parent, n), root) for n in names]
    return sorted(p for p in listed
                  if p.endswith(SUFFIXES) and not any(p.startswith(s) for s in SKIPPED))


def misformatted(root, clang_format, files):
    def differs(path):
        return subprocess.run([clang_format, "--dry-run", "-Werror", path], cwd=root,
                              capture_output=True).returncode != 0

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        return [path for path, bad in zip(files, pool.map(differs, files)) if bad]


def version(clang_format):
    return subprocess.run([clang_format, "--version"], capture_output=True, text=True).stdout.strip()


def check(root, clang_format):
    files = sources(root)
    if not files:
        print("no sources found under", root)
        return 1
    bad = misformatted(root, clang_format, files)
    if bad:
        print(f"{len(bad)} of {len(files)} files differ from .clang-format ({version(clang_format)}):")
        for path in bad:
            print("  " + path)
        print("format them with: clang-format -i FILE...")
        return 1
    print(f"all {len(files)} sources are formatted")
    return 0


def self_test(clang_format, style_file):
    with tempfile.TemporaryDirectory() as root:
        shutil.copy(style_file, os.path.join(root, ".clang-format"))
        os.makedirs(os.path.join(root, "engine"))
        os.makedirs(os.path.join(root, "tests", "data"))
        with open(os.path.join(root, "engine", "Good.cpp"), "w") as f:
            f.write("int Twice(int x) { return 2 * x; }\n")
        with open(os.path.join(root, "engine", "Bad.cpp"), "w") as f:
            f.write("int Twice(int x)\n{\n  return 2*x;\n}\n")
        with open(os.path.join(root, "tests", "data", "Sample.cpp"), "w") as f:
            f.write("int   left_alone ;\n")
        bad = misformatted(root, clang_format, sources(root))
        if bad != ["engine/Bad.cpp"]:
            print("expected only engine/Bad.cpp to be reported, got", bad)
            return 1
    print("a misformatted file is named; a formatted one and test data are not")
    return 0


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    clang_format = argv[2]
    try:
        subprocess.run([clang_format, "--version"], capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        print("clang-format is not installed; skipped")
        return 77
    if argv[1] == "--self-test":
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        return self_test(clang_format, os.path.join(root, ".clang-format"))
    return check(os.path.abspath(argv[1]), clang_format)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
