#!/usr/bin/env bash
# first-runs.sh [--logs DIR] N
# A newcomer's first test run, N times: makes N fresh clones of this
# repository's checked-out commit in a temporary folder and runs the README's
# test command (bash tools/test.sh) once in each, one after another, each
# clone with its own build folder and Wine prefixes. Prints one line per run,
# green or the tests that failed, and exits non-zero unless every run was
# green. Removes what it made; --logs DIR keeps each run's output there.
set -euo pipefail
usage="usage: $(basename "$0") [--logs DIR] N   (N fresh clones, one first test run each)"
logs=
while [ $# -gt 0 ]; do
  case $1 in
  -h | --help) echo "$usage"; exit 0 ;;
  --logs) [ $# -ge 2 ] || { echo "first-runs.sh: --logs needs a folder" >&2; echo "$usage" >&2; exit 2; }
    logs=$2; shift 2 ;;
  -*) echo "first-runs.sh: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
  *) break ;;
  esac
done
runs=${1:-}
if ! [[ "$runs" =~ ^[1-9][0-9]{0,1}$ ]] || [ $# -ne 1 ]; then
  echo "N takes a whole number from 1 to 99${runs:+, not '$runs'}" >&2
  echo "$usage" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ -z "$logs" ] || mkdir -p "$logs"
work=$(mktemp -d "${TMPDIR:-/tmp}/vexlo-first-runs.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "first-runs: $runs fresh clones of $(git -C "$root" rev-parse --short HEAD) in $work"

green=0
for run in $(seq "$runs"); do
  clone="$work/clone-$run"
  git clone -q --no-hardlinks "$root" "$clone"
  started=$SECONDS
  # The clone's own build folder and run lock: nothing inherited from a run
  # that started this script.
  if (cd "$clone" && env -u VEXLO_BUILD_DIR -u VEXLO_RUN_LOCK bash tools/test.sh) \
    >"$work/run-$run.log" 2>&1 </dev/null; then
    echo "run $run: green ($((SECONDS - started)) s)"
    green=$((green + 1))
  else
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*$/\1/p' "$work/run-$run.log" | tr '\n' ' ')
    echo "run $run: failed (${failed:-before any test: $(tail -n 1 "$work/run-$run.log")})"
  fi
  [ -z "$logs" ] || cp "$work/run-$run.log" "$logs/run-$run.log"
  # What the run left in its prefixes ends with the clone.
  for prefix in "$clone"/build/*/; do
    [ -e "$prefix/.vexlo-ready" ] && bash "$root/tools/wine-prefix.sh" stop "$prefix" >/dev/null 2>&1 || true
  done
  rm -rf "$clone"
done
echo "first-runs: $green of $runs green"
[ "$green" -eq "$runs" ]
