#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a throwaway prefix and checks what a user or packager gets: exactly the
# expected files, a valid desktop entry and metainfo, man pages that render without a warning, and
# an installed notaro-identify that names the demo bills.
#   install_layout_test.sh CMAKE BUILD_DIR SAMPLES_DIR
#   install_layout_test.sh --self-test    (the checks below fail on broken files)
set -uo pipefail
. "$(dirname "$0")/expect_answers.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

need() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
}
need desktop-file-validate
need appstreamcli
need man
need groff

# man -l exits 0 on most warnings, so whatever it writes to standard error counts.
check_man_page() {
  local page=$1 out
  out=$(MANWIDTH=80 man -l -Tutf8 "$page" 2>&1 >/dev/null) || fail "man -l $page exited $?"
  [ -z "$out" ] || fail "man -l $page warns: $out"
  # Installed pages are compressed; the test's own broken pages are not.
  out=$(zcat -f "$page" | groff -man -ww -z 2>&1) || fail "groff $page exited $?"
  [ -z "$out" ] || fail "groff $page warns: $out"
  # man marks bold by overstriking: a character, a backspace, the character again. grep
  # reads to the end (no -q), so a long page does not end man with SIGPIPE under pipefail.
  MANWIDTH=80 man -l -Tutf8 "$page" 2>/dev/null | sed 's/.\x08//g' | grep '^NAME' >/dev/null \
    || fail "$page renders no NAME section"
}

check_desktop_entry() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate $1: $out"
  [ -z "$out" ] || fail "desktop-file-validate $1 warns: $out"
}

check_metainfo() {
  local out
  out=$(appstreamcli validate --no-net "$1" 2>&1) || fail "appstreamcli validate $1: $out"
}

if [ "${1-}" = --self-test ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  printf '.TH BROKEN 1\n.SH NAME\nbroken \\- a page\n.SH OPTIONS\n.BI \\q\n.XX unknown\n' >"$work/broken.1"
  printf '.TH EMPTY 1\n' >"$work/empty.1"
  printf '[Desktop Entry]\nName=Broken\nExec=broken\nCategories=Nonsense;\n' >"$work/broken.desktop"
  printf '<component type="desktop-application"><id>x</id></component>\n' >"$work/broken.metainfo.xml"
  for check in "check_man_page $work/broken.1" "check_man_page $work/empty.1" \
               "check_desktop_entry $work/broken.desktop" "check_metainfo $work/broken.metainfo.xml"; do
    before=$failures
    $check 2>/dev/null
    if [ "$failures" -eq "$before" ]; then
      echo "FAIL: $check passed a broken file" >&2
      exit 1
    fi
  done
  echo "every check failed its broken file"
  exit 0
fi

cmake=$1 build=$2 samples=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install exited $?" >&2; exit 1; }

# The whole list, so a missing file and a stray one (a test binary, a static library) both show.
expected="bin/notaro
bin/notaro-identify
bin/notaro-make-model
bin/notaro-synth
share/applications/org.orva.Notaro.desktop
share/doc/notaro/copyright
share/icons/hicolor/48x48/apps/org.orva.Notaro.png
share/icons/hicolor/scalable/apps/org.orva.Notaro.svg
share/man/man1/notaro-identify.1.gz
share/man/man1/notaro-make-model.1.gz
share/man/man1/notaro-synth.1.gz
share/man/man1/notaro.1.gz
share/metainfo/org.orva.Notaro.metainfo.xml
share/notaro/currencies/Lumen Colour.ezf
share/notaro/currencies/Lumen Colour.ezm
share/notaro/currencies/Lumen.ezf
share/notaro/currencies/Lumen.ezm"
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  fail "installed files differ from the expected ones:"
  diff <(echo "$expected") <(echo "$actual") >&2
fi
for program in notaro notaro-identify notaro-make-model notaro-synth; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

check_desktop_entry "$prefix/share/applications/org.orva.Notaro.desktop"
check_metainfo "$prefix/share/metainfo/org.orva.Notaro.metainfo.xml"
for page in "$prefix"/share/man/man1/*.1.gz; do
  check_man_page "$page"
done

# What a desktop and a software centre read: the window's class, the licence, the keyboard.
grep -qx 'StartupWMClass=notaro' "$prefix/share/applications/org.orva.Notaro.desktop" \
  || fail "the desktop entry has no StartupWMClass=notaro"
metainfo="$prefix/share/metainfo/org.orva.Notaro.metainfo.xml"
for wanted in '<project_license>GPL-3.0-or-later</project_license>' '<control>keyboard</control>' \
              '<content_rating type="oars-1.1"/>' '<screenshot type="default">'; do
  grep -qF "$wanted" "$metainfo" || fail "the metainfo lacks $wanted"
done
tr -d '\n' <"$metainfo" | grep -q '<release [^>]*>[[:space:]]*<description>' || fail "the metainfo's release has no description"
grep -q '^Files: \*$' "$prefix/share/doc/notaro/copyright" && grep -q '^License: GPL-3+$' "$prefix/share/doc/notaro/copyright" \
  || fail "the copyright file does not give the GPL for every file"

# The pages name what a user looks for there.
rendered() { MANWIDTH=200 man -l -Tutf8 "$prefix/share/man/man1/$1.1.gz" 2>/dev/null | sed 's/.\x08//g; s/  */ /g'; }
notaro_page=$(rendered notaro)
for wanted in 'Ctrl+T' 'Teach a currency' '~/.config/notaro/notaro.conf' '~/Pictures/Notaro' \
              '/usr/share/notaro/currencies' 'LANGUAGE, LC_ALL, LC_MESSAGES, LANG' 'XDG_PICTURES_DIR' \
              'XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_DATA_DIRS'; do
  [[ "$notaro_page" == *"$wanted"* ]] || fail "notaro(1) does not say $wanted"
done
identify_page=$(rendered notaro-identify)
[[ "$identify_page" == *"[--folder DIR] --currency NAME"* ]] || fail "notaro-identify(1) does not show --currency without --folder"

# The installed tool finds the installed currency by name through the data folders, as a
# packaged one would under /usr/share; the user's own folder is empty here.
mkdir -p "$prefix/empty-user-data"
XDG_DATA_HOME="$prefix/empty-user-data" XDG_DATA_DIRS="$prefix/share" \
  expect_answers "$prefix/bin/notaro-identify" "currency:Lumen" "$samples" || failures=$((failures + 1))

# An installed program never takes its own folder for a currency folder.
cp "$prefix/share/notaro/currencies/Lumen.ezm" "$prefix/bin/Beside.ezm"
if out=$(XDG_DATA_HOME="$prefix/empty-user-data" XDG_DATA_DIRS="$prefix/share" \
         "$prefix/bin/notaro-identify" --currency Beside "${samples}"/*.tif 2>&1); then
  fail "the installed notaro-identify found a currency in its own folder: $out"
fi
rm -f "$prefix/bin/Beside.ezm"

# The installed program answers --version without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/notaro" --version 2>&1)
case "$version" in
  *[0-9].[0-9]*) ;;
  *) echo "FAIL: the installed notaro --version printed: $version" >&2; failures=$((failures + 1)) ;;
esac

# The catalogues travel inside the programs: the installed ones speak German too.
for program in notaro notaro-identify; do
  usage=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY LANG=de_DE.UTF-8 \
    "$prefix/bin/$program" --help 2>&1)
  case "$usage" in
    *"Geldschein"*) ;;
    *) echo "FAIL: the installed $program --help under LANG=de_DE.UTF-8 is not German: $usage" >&2
       failures=$((failures + 1)) ;;
  esac
done

[ "$failures" -eq 0 ] || exit 1
echo "installed $(echo "$actual" | wc -l) files; all checks passed"
