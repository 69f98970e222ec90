#!/usr/bin/env bash
# check-none-left.sh PREFIX COMMAND [ARGS...]
# Runs COMMAND (a test of the remoting program in PREFIX), then looks at the
# Unix processes of PREFIX's wineserver: none may still run the remoting
# program, whether or not the Windows process list shows it (a process that
# Wine was still creating when its starter was killed shows in none). The
# exit status is COMMAND's, or 1 when one was left.
set -uo pipefail
prefix=${1:?usage: check-none-left.sh PREFIX COMMAND [ARGS...]}
shift
"$@"
status=$?
left() {
  local p
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$prefix" || continue
    tr '\0' ' ' <"$p/cmdline" 2>/dev/null | grep -q 'ZovozazeRozoZUR' && echo "${p#/proc/} $(tr '\0' ' ' <"$p/cmdline")"
  done
}
# An exit under a loaded Wine takes a moment to reach the Unix list.
for _ in $(seq 50); do
  [ -z "$(left)" ] && exit "$status"
  sleep 0.2
done
echo "check-none-left.sh: remoting programs left in $prefix after the test:" >&2
left >&2
exit 1
