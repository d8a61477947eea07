#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as make package does, unpacks it into a throwaway root and runs the
# packaged notaro-identify there: the package holds a working program, depends on the runtime
# libraries, never on a -dev package, recommends what the README promises, and lintian finds
# neither an error nor a warning in it.
#   package_test.sh CPACK BUILD_DIR SAMPLES_DIR LINTIAN
# LINTIAN is "lint" for a build whose programs are the packaged kind (hardened, not
# sanitized), anything else to leave lintian out with a message.
set -uo pipefail
. "$(dirname "$0")/expect_answers.sh"

cpack=$1 build=$2 samples=$3 lint=${4-lint}
command -v dpkg-deb >/dev/null || { echo "FAIL: dpkg-deb is missing" >&2; exit 1; }
if [ "$lint" = lint ]; then
  command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$("$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" 2>&1); then
  echo "FAIL: cpack: $out" >&2
  exit 1
fi
debs=("$work"/out/notaro_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no notaro_*.deb: $out" >&2; exit 1; }
deb=${debs[0]}

failures=0
fail_count() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
depends=$(dpkg-deb -f "$deb" Depends)
for runtime in libtiff6 libsane1 libqt6widgets6 libstdc++6; do
  [[ ", $depends," == *", $runtime "* ]] || { echo "FAIL: Depends lacks $runtime: $depends" >&2; failures=$((failures + 1)); }
done
[[ "$depends" != *-dev* ]] || { echo "FAIL: Depends names a -dev package: $depends" >&2; failures=$((failures + 1)); }
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in orca sane-utils qt6-translations-l10n qt6-image-formats-plugins; do
  [[ ", $recommends," == *", $wanted"[\ ,]* ]] || { echo "FAIL: Recommends lacks $wanted: $recommends" >&2; failures=$((failures + 1)); }
done

dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb -x $deb" >&2; exit 1; }

if [ "$lint" = lint ]; then
  # Overridden tags (with the reason in the package) do not count; every other warning does.
  if ! out=$(lintian --fail-on error,warning --no-tag-display-limit "$deb" 2>&1); then
    echo "FAIL: lintian on $(basename "$deb"):" >&2
    echo "$out" | grep -v 'running with root privileges' >&2
    failures=$((failures + 1))
  fi
  lintian_said="; lintian: clean"
  # This lintian no longer checks the hardening itself: each program is read here.
  for program in "$work"/root/usr/bin/*; do
    name=${program##*/}
    readelf -d "$program" | grep -E 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' >/dev/null || fail_count "$name is not linked with bindnow"
    readelf -lW "$program" | grep GNU_RELRO >/dev/null || fail_count "$name has no relro segment"
    readelf -sW --dyn-syms "$program" | grep __stack_chk_fail >/dev/null || fail_count "$name has no stack protector"
    readelf -sW --dyn-syms "$program" | grep -E '__[a-z]+_chk' | grep -v __stack_chk >/dev/null \
      || fail_count "$name calls no fortified function"
    readelf -SW "$program" | grep -E '\.comment|\.debug_|\.symtab' >/dev/null && fail_count "$name is not stripped"
  done
else
  echo "lintian left out: this build's programs are not the packaged kind ($lint)"
  lintian_said="; lintian left out"
fi
expect_answers "$work/root/usr/bin/notaro-identify" "$work/root/usr/share/notaro/currencies/Lumen.ezm" \
  "$samples" || failures=$((failures + 1))

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): Depends: $depends; Recommends: $recommends; the packaged notaro-identify named every sample$lintian_said"
