#!/usr/bin/env bash
# Runs a cross-built program in a Wine prefix: wine-run.sh PREFIX PROGRAM [ARGS...]
# The exit status is the program's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
shift
exec wine "$@"
