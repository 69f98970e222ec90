#!/usr/bin/env bash
# bash tools/benchmark.sh [OPTIONS]           where a connection attempt's time goes
# bash tools/benchmark.sh remoting [OPTIONS]  the remoting program's time from a request
#                                             to the player's command, remote control
#                                             (the stand-in) beside the media keys
# bash tools/benchmark.sh sessions [OPTIONS]  what the media sessions add to a pause and a
#                                             resume (the stand-in provider), and a
#                                             request with no provider
# bash tools/benchmark.sh guard [OPTIONS]     what the call guard adds to the first pause
#                                             and to every later pause and resume, with
#                                             and without the guard program
# bash tools/benchmark.sh coreaudio [OPTIONS] the Core Audio adapter's pass at 0, 1 and 10
#                                             sessions (the stand-in endpoints) beside a
#                                             bare loop of the same calls
# Options go to the benchmark; --help lists them (programs/benchmarks/*.usage).
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/script-options.sh"
usages=$here/../programs/benchmarks
export VEXLO_SCRIPT=benchmark.sh
if [ "${1:-}" = remoting ]; then
  shift
  vexlo_check_options "benchmark.sh remoting" "$usages/remoting.usage" "$@"
  exec bash "$here/run-in-prefix.sh" benchprefix --standin-control remoting_benchmark.exe "$@"
fi
if [ "${1:-}" = sessions ]; then
  shift
  vexlo_check_options "benchmark.sh sessions" "$usages/sessions.usage" "$@"
  bash "$here/run-in-prefix.sh" benchprefix --standin-sessions sessions_benchmark.exe "$@" || status=$?
  # Refused, failed or interrupted: no second part (3, a missed target, goes on).
  case ${status:-0} in 0 | 3) ;; *) exit "$status" ;; esac
  echo
  bash "$here/run-in-prefix.sh" benchprefix sessions_benchmark.exe --no-provider "$@" || status=${status:-$?}
  exit "${status:-0}"
fi
if [ "${1:-}" = coreaudio ]; then
  shift
  vexlo_check_options "benchmark.sh coreaudio" "$usages/coreaudio.usage" "$@"
  exec bash "$here/run-in-prefix.sh" benchprefix --standin-endpoints coreaudio_benchmark.exe "$@"
fi
if [ "${1:-}" = guard ]; then
  shift
  vexlo_check_options "benchmark.sh guard" "$usages/guard.usage" "$@"
  bash "$here/run-in-prefix.sh" benchprefix --standin-sessions ../bench-guard/guard_benchmark.exe "$@" ||
    status=$?
  case ${status:-0} in 0 | 3) ;; *) exit "$status" ;; esac
  echo
  bash "$here/run-in-prefix.sh" benchprefix ../bench-guard/unguarded/guard_benchmark.exe "$@" ||
    status=${status:-$?}
  exit "${status:-0}"
fi
vexlo_check_options benchmark.sh "$usages/process-test.usage" "$@"
exec bash "$here/run-in-prefix.sh" benchprefix process_test_benchmark.exe "$@"
