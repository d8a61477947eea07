# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install tests. Runs an installed notaro-identify on the demo samples, each named
# after its denomination ("20-side1-orient1.tif"), and checks the whole answer line for each: the
# number alone, so "2" for "20" fails; the blank glass gets the dialog's apology.
#   expect_answers IDENTIFY MODELS SAMPLES_DIR    (returns non-zero and says why on a difference)
# MODELS is a model file, or currency:NAME to have the tool search its currency folders.
expect_answers() {
  local identify=$1 models=$2 samples=$3 scan name expected="" answers status
  local scans=("$samples"/*.tif)
  [ -e "${scans[0]}" ] || { echo "FAIL: no sample scans in $samples" >&2; return 1; }
  for scan in "${scans[@]}"; do
    name=$(basename "$scan" .tif)
    if [ "$name" = blank ]; then
      expected+="$scan: Sorry,"$'\n'
    else
      expected+="$scan: ${name%%-*}"$'\n'
    fi
  done
  local choice=(--models "$models")
  [ "${models#currency:}" != "$models" ] && choice=(--currency "${models#currency:}")
  answers=$("$identify" "${choice[@]}" "${scans[@]}")
  status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: $identify exited $status" >&2; return 1; }
  # The apology's wording is the dialog's to choose; only its start is fixed here.
  answers=$(echo "$answers" | sed 's/^\(.*: Sorry,\).*/\1/')
  if [ "$answers" != "${expected%$'\n'}" ]; then
    echo "FAIL: $identify gave other answers:" >&2
    diff <(echo "${expected%$'\n'}") <(echo "$answers") >&2
    return 1
  fi
}
