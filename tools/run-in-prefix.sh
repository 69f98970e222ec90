#!/usr/bin/env bash
# run-in-prefix.sh PREFIX_NAME PROGRAM [ARGS...]
# Builds what is missing, then runs build/bin/PROGRAM in the Wine prefix
# build/PREFIX_NAME with a wineserver of its own, and ends everything left in
# that prefix afterwards. The exit status is the program's.
set -euo pipefail
name=$1 program=$2
shift 2
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >/dev/null
prefix="$build/$name"
"$root/tools/wine-prefix.sh" start "$prefix"
trap '"$root/tools/wine-prefix.sh" stop "$prefix"' EXIT
"$root/tools/wine-run.sh" "$prefix" "$build/bin/$program" "$@"
