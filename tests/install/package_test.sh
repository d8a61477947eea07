#!/usr/bin/env bash
# Builds the Debian package as make package does, unpacks it into a throwaway root and runs the
# packaged notaro-identify there: the package holds a working program and depends on the runtime
# libraries, never on a -dev package.
#   package_test.sh CPACK BUILD_DIR SAMPLES_DIR
set -uo pipefail
. "$(dirname "$0")/expect_answers.sh"

cpack=$1 build=$2 samples=$3
command -v dpkg-deb >/dev/null || { echo "FAIL: dpkg-deb is missing" >&2; exit 1; }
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
depends=$(dpkg-deb -f "$deb" Depends)
for runtime in libtiff6 libsane1 libqt6widgets6 libstdc++6; do
  [[ ", $depends," == *", $runtime "* ]] || { echo "FAIL: Depends lacks $runtime: $depends" >&2; failures=$((failures + 1)); }
done
[[ "$depends" != *-dev* ]] || { echo "FAIL: Depends names a -dev package: $depends" >&2; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb -x $deb" >&2; exit 1; }
expect_answers "$work/root/usr/bin/notaro-identify" "$work/root/usr/share/notaro/currencies/Lumen.ezm" \
  "$samples" || failures=$((failures + 1))

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): Depends: $depends; the packaged notaro-identify named every sample"
