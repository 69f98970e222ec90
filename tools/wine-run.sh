#!/usr/bin/env bash
# Runs a cross-built program in a Wine prefix: wine-run.sh PREFIX PROGRAM [ARGS...]
# The exit status is the program's, with two guards:
# - In a prefix that 'wine-prefix.sh start' keeps a server for, the program
#   runs under that server alone. Were it gone, Wine would start a server of
#   the program's own that keeps the program's output open after it ends
#   (its reader waits), and a program whose server ends under it exits 0 as
#   if it had passed: either is refused with 125, naming the server.
# - Under a test's bound (VEXLO_TEST_BOUND_SECONDS), a program still running
#   10 s past it, which its own watchdog could not end (a stopped process
#   cannot), is reported with the state of every process in the prefix and
#   ended: 124.
set -uo pipefail
# Its own arguments are the first two; what follows PROGRAM is PROGRAM's.
case ${1:-} in
--help) sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
"" | -*)
  echo "wine-run.sh: ${1:+unknown option }${1:-PREFIX missing}" >&2
  echo "usage: wine-run.sh PREFIX PROGRAM [ARGS...]   (--help says more)" >&2
  exit 2 ;;
esac
[ $# -ge 2 ] || { echo "wine-run.sh: PROGRAM missing" >&2; echo "usage: wine-run.sh PREFIX PROGRAM [ARGS...]" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1" || exit 125
shift
served=$(cat "$WINEPREFIX/.vexlo-server" 2>/dev/null || true)
bound=${VEXLO_TEST_BOUND_SECONDS:-}
[ -z "$served" ] && [ -z "$bound" ] && exec wine "$@"

# Whether the kept server still serves the prefix, asked three times: a
# look at /proc can miss once while the server is busy stopping a process.
still_served() {
  local _
  for _ in 1 2 3; do
    vexlo_serves "$served" && return 0
    sleep 0.1
  done
  return 1
}
server_gone() {
  local pid servers=
  for pid in $(pgrep '^wineserver'); do
    vexlo_serves "$pid" && servers+=" $pid"
  done
  echo "wine-run.sh: the wineserver that 'wine-prefix.sh start' keeps for $WINEPREFIX" \
       "(pid $served) $1 (serving it now:${servers:- none});" \
       "$(basename "$program_path"): not trusted" >&2
  exit 125
}
program_path=$1
[ -z "$served" ] || still_served || server_gone "is gone"

# One line per process of the prefix: pid, state and command.
prefix_processes() {
  local p state
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    state=$(awk '{print $3}' "$p/stat" 2>/dev/null)
    case $state in
    t) state="t (stopped by a tracer: the wineserver stops a process to read its memory)" ;;
    T) state="T (stopped)" ;;
    D) state="D (waiting in the kernel, on the disk)" ;;
    esac
    echo "    ${p#/proc/} $state $(tr '\0' ' ' <"$p/cmdline" 2>/dev/null)"
  done
}

wine "$@" &
program=$!
trap 'kill -TERM "$program" 2>/dev/null' TERM INT HUP
watcher=
if [ -n "$bound" ]; then
  (
    # Ended before its sleep has started, it has nothing to end but itself.
    sleeper=
    trap 'kill ${sleeper:+"$sleeper"} 2>/dev/null; exit 0' TERM
    sleep $((bound + 10)) &
    sleeper=$!
    wait "$sleeper"
    {
      echo "HUNG: $(basename "$program_path") (pid $program) still runs $((bound + 10)) s after" \
           "its start, past its bound of $bound s. Processes of $WINEPREFIX:"
      prefix_processes
    } >&2
    kill -KILL "$program" 2>/dev/null
    exit 1
  ) &
  watcher=$!
fi
# Interrupted by a trapped signal, wait returns early: the program is
# waited for again.
wait "$program"
status=$?
while kill -0 "$program" 2>/dev/null; do
  wait "$program"
  status=$?
done
if [ -n "$watcher" ]; then
  kill -TERM "$watcher" 2>/dev/null
  # Only the watcher's own verdict (1) says the program overstayed; one ended
  # by the TERM before its trap was set says nothing.
  wait "$watcher" 2>/dev/null
  [ $? -ne 1 ] || status=124
fi
[ -z "$served" ] || still_served || server_gone "ended while it ran"
exit "$status"
