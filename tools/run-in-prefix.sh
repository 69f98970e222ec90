#!/usr/bin/env bash
# run-in-prefix.sh PREFIX_NAME PROGRAM [ARGS...]
# Builds what is missing, then runs build/bin/PROGRAM in the Wine prefix
# build/PREFIX_NAME with a wineserver of its own, and ends everything left in
# that prefix afterwards. The exit status is the program's; interrupted
# (Ctrl-C, SIGTERM, SIGHUP), it says so and exits 130, 143 or 129.
set -euo pipefail
name=$1 program=$2
shift 2
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >/dev/null
prefix="$build/$name"

finish() {
  "$root/tools/wine-prefix.sh" stop "$prefix" || true
  vexlo_release_run_lock
}
interrupted() {
  echo "$program: interrupted by $1, ending every program it started" >&2
  exit "$2"
}
trap finish EXIT
trap 'interrupted SIGINT 130' INT
trap 'interrupted SIGTERM 143' TERM
trap 'interrupted SIGHUP 129' HUP

"$root/tools/wine-prefix.sh" start "$prefix"
# In the background, so that a signal is handled at once rather than when
# the program ends; the prefix's stop then ends the program.
"$root/tools/wine-run.sh" "$prefix" "$build/bin/$program" "$@" &
wait $!
