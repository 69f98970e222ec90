#!/usr/bin/env bash
# Measures where a connection attempt's time goes, in a Wine prefix of the
# benchmark's own (build/benchprefix). Options go to the benchmark:
#   --extra 10,100,500   numbers of extra idle processes to measure at
#   --runs N             runs per figure (default 15)
#   --request-runs N     runs of each pause and resume (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >/dev/null
prefix="$build/benchprefix"
"$root/tools/wine-prefix.sh" start "$prefix"
trap '"$root/tools/wine-prefix.sh" stop "$prefix"' EXIT
"$root/tools/wine-run.sh" "$prefix" "$build/bin/process_test_benchmark.exe" "$@"
