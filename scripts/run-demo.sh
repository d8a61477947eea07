#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Notaro from a build folder with the demo currencies beside the program and a
# demo scanner that serves sample bills, so that a new user can press Enter and hear a
# denomination. Real scanners, when attached, are listed too. Without a display it
# identifies the bundled sample scans on the command line instead.
#
# Usage: scripts/run-demo.sh [BUILD_DIR]
set -uo pipefail

build=${1:-build}
bin="$build/bin"
samples="$build/samples"
system_sane=/etc/sane.d

say() { printf '%s\n' "$*"; }
fail() { printf 'run-demo: %s\n' "$*" >&2; exit 1; }

[ -d "$build" ] || fail "no build folder '$build'; build first with: make build"
[ -d "$bin" ] || fail "'$build' holds no bin folder; build first with: make build"

# The currencies are the model files beside the program, one per *.ezm.
shopt -s nullglob
models=("$bin"/*.ezm)
shopt -u nullglob
[ ${#models[@]} -gt 0 ] || fail "no demo currency (*.ezm) in $bin; the build makes them: make build"
currencies=()
for m in "${models[@]}"; do
  name=${m##*/}
  currencies+=("${name%.ezm}")
done
# In the dialog's order (by name, ignoring case): a new user gets the first currency
# and the first scanner, which therefore serves that currency's bill.
mapfile -t currencies < <(printf '%s\n' "${currencies[@]}" | LC_ALL=C sort -f)

# Sample scans of a currency live in a folder named after it, spaces as dashes.
sample_folder() {
  local currency=$1 base=$2
  if [ -d "$base/${currency// /-}" ]; then
    printf '%s\n' "$base/${currency// /-}"
  elif [ -d "$base/$currency" ]; then
    printf '%s\n' "$base/$currency"
  fi
}

# The currency's sample bill pages (not the empty glass), one a line.
sample_bills() {
  local folder=$1 ext=$2 f
  for f in "$folder"/*."$ext"; do
    [ -f "$f" ] || continue
    case ${f##*/} in blank.*) continue ;; esac
    printf '%s\n' "$f"
  done
}

# Bills of several digits first: an answer cut short ("10" for "100") is then heard as
# wrong, where "1" would only be silent.
longest_number_first() {
  awk -F/ '{ n = $NF; sub(/-.*/, "", n); printf "%d\t%s\n", length(n), $0 }' |
    sort -s -t "$(printf '\t')" -k1,1nr | cut -f2-
}

# A page for the demo scanner to serve for a currency: the first such sample bill whose
# TIFF twin the currency names with a bare denomination; when none does, a clean
# rendering of a demo bill made here; else the first sample bill.
demo_page() {
  local currency=$1 out_folder=$2 pnm_folder tif_folder page stem answer first="" ext
  pnm_folder=$(sample_folder "$currency" "$samples/pnm")
  tif_folder=$(sample_folder "$currency" "$samples")
  [ -n "$pnm_folder" ] || return 1
  while IFS= read -r page; do
    [ -n "$first" ] || first=$page
    stem=${page##*/}
    stem=${stem%.*}
    if [ -n "$tif_folder" ] && [ -f "$tif_folder/$stem.tif" ] && [ -x "$bin/notaro-identify" ]; then
      answer=$("$bin/notaro-identify" --folder "$bin" --currency "$currency" -- \
               "$tif_folder/$stem.tif" 2>/dev/null) || continue
      if [[ ${answer##*: } =~ ^-?[0-9]+$ ]]; then
        printf '%s\n' "$page"
        return 0
      fi
    fi
  done < <({ sample_bills "$pnm_folder" pbm; sample_bills "$pnm_folder" ppm; } | longest_number_first)
  [ -n "$first" ] || return 1
  ext=${first##*.}
  page="$out_folder/${currency// /-}-bill.$ext"
  if render_bill "$page" "$ext"; then
    printf '%s\n' "$page"
  else
    printf '%s\n' "$first"
  fi
}

# A clean scan of a middle denomination of the demo bill design, as a PBM or PPM.
render_bill() {
  local out=$1 ext=$2 synth="$bin/notaro-synth" described denominations colour=()
  [ -x "$synth" ] || return 1
  described=$("$synth" --describe 2>/dev/null) || return 1
  read -r -a denominations <<< "$(sed -n 's/^denominations //p' <<< "$described")"
  [ ${#denominations[@]} -gt 0 ] || return 1
  [ "$ext" = ppm ] && colour=(--colour)
  "$synth" --denomination "${denominations[${#denominations[@]} / 2]}" "${colour[@]}" \
    --format pnm --out "$out" >/dev/null 2>&1
}

# Writes the demo scanner's SANE folder. SANE reads only the first dll.conf and the
# first dll.d it finds along SANE_CONFIG_DIR, so the demo backend goes into a dll.d of
# its own (with copies of the system's dll.d entries) and the system's dll.conf, with
# every real scanner's backend, is still read after it.
write_demo_scanner() {
  local folder=$1 i page abs
  rm -rf "$folder"
  mkdir -p "$folder/dll.d" || fail "cannot write $folder"
  if [ -d "$system_sane/dll.d" ]; then
    cp "$system_sane"/dll.d/* "$folder/dll.d/" 2>/dev/null
  fi
  printf '# The demo scanner: SANE'"'"'s file reader, serving sample bills.\npnm\n' \
    > "$folder/dll.d/notaro-demo"
  local served=0
  {
    say "# Written by run-demo.sh: what each demo scanner device serves."
    for i in 0 1; do
      [ $i -lt ${#currencies[@]} ] || break
      page=$(demo_page "${currencies[$i]}" "$folder") || continue
      [ -n "$page" ] || continue
      abs=$(cd "${page%/*}" && pwd)/${page##*/}
      say "[pnm:$i]"
      say "filename = \"$abs\""
      printf 'Scanner "Noname PNM file reader (%d)" serves a %s bill: %s\n' \
        $((i + 1)) "${currencies[$i]}" "${page##*/}" >&2
      served=$((served + 1))
    done
  } > "$folder/notaro-presets.conf"
  # (A brace group runs in this shell, so the count survives it.)
  [ $served -gt 0 ] || say "No sample bill pages in $samples/pnm: the demo scanner has nothing to serve." >&2
}

run_dialog() {
  local folder
  folder="$(cd "$build" && pwd)/demo-scanner"
  write_demo_scanner "$folder"
  # The trailing colon lets the system's configuration, and its scanners, join.
  export SANE_CONFIG_DIR="$folder:"
  say "Currencies: ${currencies[*]}."
  say "Press Enter in the result box to identify the bill; Alt+C picks the currency,"
  say "Alt+S the scanner; Escape closes Notaro."
  exec "$bin/notaro"
}

identify_samples() {
  local tool="$bin/notaro-identify" status=0 found=0 currency folder files
  [ -x "$tool" ] || fail "$tool is missing; build first with: make build"
  [ -d "$samples" ] || fail "no sample scans in $samples; the build makes them: make build"
  for currency in "${currencies[@]}"; do
    folder=$(sample_folder "$currency" "$samples")
    [ -n "$folder" ] || continue
    shopt -s nullglob
    files=("$folder"/*.tif)
    shopt -u nullglob
    [ ${#files[@]} -gt 0 ] || continue
    found=1
    say ""
    say "== $currency"
    "$tool" --folder "$bin" --currency "$currency" -- "${files[@]}" || status=1
  done
  [ $found -eq 1 ] || fail "no sample scan in $samples belongs to a currency in $bin"
  return $status
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  say "No display (DISPLAY and WAYLAND_DISPLAY are empty), so the dialog cannot open."
  say "Identifying the sample scans in $samples instead:"
  identify_samples
  exit $?
fi

if [ ! -x "$bin/notaro" ]; then
  say "The dialog $bin/notaro is not built; identifying the sample scans instead:"
  identify_samples
  exit $?
fi

run_dialog
