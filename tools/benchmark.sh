#!/usr/bin/env bash
# bash tools/benchmark.sh [OPTIONS]           where a connection attempt's time goes
# bash tools/benchmark.sh remoting [OPTIONS]  the remoting program's time from a request
#                                             to the player's command, remote control
#                                             (the stand-in) beside the media keys
# Options go to the benchmark; --help lists them.
here=$(dirname "${BASH_SOURCE[0]}")
if [ "${1:-}" = remoting ]; then
  shift
  exec bash "$here/run-in-prefix.sh" benchprefix --standin-control remoting_benchmark.exe "$@"
fi
exec bash "$here/run-in-prefix.sh" benchprefix process_test_benchmark.exe "$@"
