#!/usr/bin/env bash
# bash tools/benchmark.sh [OPTIONS]           where a connection attempt's time goes
# bash tools/benchmark.sh remoting [OPTIONS]  the remoting program's time from a request
#                                             to the player's command, remote control
#                                             (the stand-in) beside the media keys
# bash tools/benchmark.sh sessions [OPTIONS]  what the media sessions add to a pause and a
#                                             resume (the stand-in provider), and a
#                                             request with no provider
# Options go to the benchmark; --help lists them.
here=$(dirname "${BASH_SOURCE[0]}")
if [ "${1:-}" = remoting ]; then
  shift
  exec bash "$here/run-in-prefix.sh" benchprefix --standin-control remoting_benchmark.exe "$@"
fi
if [ "${1:-}" = sessions ]; then
  shift
  for option in "$@"; do
    [ "$option" = --help ] && exec bash "$here/run-in-prefix.sh" benchprefix sessions_benchmark.exe --help
  done
  bash "$here/run-in-prefix.sh" benchprefix --standin-sessions sessions_benchmark.exe "$@" || status=$?
  # Refused, failed or interrupted: no second part (3, a missed target, goes on).
  case ${status:-0} in 0 | 3) ;; *) exit "$status" ;; esac
  echo
  bash "$here/run-in-prefix.sh" benchprefix sessions_benchmark.exe --no-provider "$@" || status=${status:-$?}
  exit "${status:-0}"
fi
exec bash "$here/run-in-prefix.sh" benchprefix process_test_benchmark.exe "$@"
