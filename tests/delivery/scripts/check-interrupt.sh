#!/usr/bin/env bash
# check-interrupt.sh SOURCE_DIR BUILD_DIR
# The demonstration interrupted in the middle of a call (Ctrl-C, or killed
# with SIGTERM): it says so, exits non-zero, leaves nothing running in its
# prefix and removes the stand-in control's registration.
set -uo pipefail
source_dir=$1 build_dir=$2
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
prefix="$build_dir/demoprefix"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The processes whose environment names the demonstration's prefix.
in_prefix() {
  local p
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$prefix" && echo "${p#/proc/}"
  done
}

for signal in INT TERM; do
  # Each round's output in files of its own, made here before the start: a
  # background job opens its redirections in its own process, at a moment of
  # its own, and until then the waits below would read what is there, the
  # round before's "call 1 in progress" among it.
  stdout=$out/$signal.stdout stderr=$out/$signal.stderr
  : >"$stdout"
  : >"$stderr"
  # A background job of a script starts with SIGINT ignored, as a terminal's
  # Ctrl-C would not find it: perl gives the demonstration the default back.
  VEXLO_BUILD_DIR=$build_dir perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV' \
    bash "$source_dir/tools/demo.sh" --call-seconds 60 >>"$stdout" 2>>"$stderr" &
  demo=$!
  # In the middle of the call: the library has asked for the pause.
  for _ in $(seq 1200); do
    grep -q "call 1 in progress" "$stdout" && break
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "call 1 in progress" "$stdout" ||
    { fail "SIG$signal: the demonstration never reached its call"; cat "$stderr"; }
  kill -s "$signal" "$demo"
  # It ends every program it started, then itself: in seconds.
  for _ in $(seq 600); do [ -n "$(jobs -rp)" ] || break; sleep 0.1; done
  if [ -n "$(jobs -rp)" ]; then
    fail "SIG$signal: the demonstration had not ended 60 s after the signal"
    kill -KILL "$demo"
  fi
  wait "$demo"
  status=$?
  expected=$([ "$signal" = INT ] && echo 130 || echo 143)
  [ "$status" -eq "$expected" ] || fail "SIG$signal: exit status $status, not $expected"
  grep -q "interrupted by SIG$signal" "$stderr" ||
    fail "SIG$signal: the demonstration did not say it was interrupted: $(cat "$stderr")"
  grep -q "paused and resumed exactly once" "$stdout" &&
    fail "SIG$signal: an interrupted demonstration gave a verdict"
  # The stand-in control's registration is removed: Wine's own control is back.
  ! grep -q VexloStandinPrevious "$prefix/system.reg" ||
    fail "SIG$signal: the stand-in control is still registered in $prefix"
  left=$(in_prefix)
  [ -z "$left" ] || fail "SIG$signal: left running in $prefix: $(ps -o pid=,args= -p ${left//$'\n'/,})"
done
echo "$failures failed"
[ "$failures" -eq 0 ]
