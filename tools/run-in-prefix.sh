#!/usr/bin/env bash
# run-in-prefix.sh PREFIX_NAME [--standin-control] [--standin-sessions] [--standin-endpoints]
#   PROGRAM [ARGS...]
# Builds what is missing, then runs build/bin/PROGRAM in the Wine prefix
# build/PREFIX_NAME with a wineserver of its own, and ends everything left in
# that prefix afterwards. --standin-control, --standin-sessions and
# --standin-endpoints register the stand-ins for Windows Media Player's
# control, for the system media sessions' provider and for the audio
# endpoints in the prefix for the run. The exit status
# is the program's; interrupted (Ctrl-C, SIGTERM, SIGHUP), it says so and
# exits 130, 143 or 129.
set -euo pipefail
# Its own options come before PROGRAM; what follows PROGRAM is PROGRAM's.
refuse() {
  { echo "run-in-prefix.sh: $1"; echo "usage: bash tools/run-in-prefix.sh PREFIX_NAME" \
    "[--standin-control] [--standin-sessions] [--standin-endpoints] PROGRAM [ARGS...]" \
    "  (--help says more)"; } >&2
  exit 2
}
case ${1:-} in
--help) sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
"") refuse "PREFIX_NAME missing" ;;
-*) refuse "unknown option $1" ;;
esac
name=$1
shift
standins=()
while [ "${1:-}" = --standin-control ] || [ "${1:-}" = --standin-sessions ] ||
  [ "${1:-}" = --standin-endpoints ]; do
  standins+=("$1")
  shift
done
case ${1:-} in
"") refuse "PROGRAM missing" ;;
-*) refuse "unknown option $1" ;;
esac
program=$1
shift
echo "${VEXLO_SCRIPT:-run-in-prefix.sh}: building what is missing, then running $program in" \
     "the Wine prefix ${VEXLO_BUILD_DIR:-build}/$name" >&2
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >/dev/null
prefix="$build/$name"

finish() {
  "$root/tools/wine-prefix.sh" stop "$prefix" || true
  # Ending the program lets the stand-in control's removal run, which may
  # start the prefix's server again: that ends too.
  if [ -n "${job:-}" ]; then
    wait "$job" 2>/dev/null || true
    "$root/tools/wine-prefix.sh" stop "$prefix" || true
  fi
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
run=("$root/tools/wine-run.sh" "$prefix" "$build/bin/$program" "$@")
for standin in "${standins[@]}"; do
  case $standin in
  --standin-control)
    run=(bash "$root/tools/standins.sh" run "$prefix" "$build/bin/VexloStandinControl.dll" "${run[@]}") ;;
  --standin-sessions)
    run=(bash "$root/tools/standins.sh" run-sessions "$prefix" "$build/bin/VexloStandinSessions.dll" "${run[@]}") ;;
  --standin-endpoints)
    run=(bash "$root/tools/standins.sh" run-endpoints "$prefix" "$build/bin/VexloStandinEndpoints.dll" "${run[@]}") ;;
  esac
done
# In the background, so that a signal is handled at once rather than when
# the program ends; the prefix's stop then ends the program.
"${run[@]}" &
job=$!
wait "$job"
