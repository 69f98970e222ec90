#!/usr/bin/env bash
# A long run of calls with faults through the real library, in a Wine prefix
# of its own (build/soakprefix). --seconds N sets its length (default 180).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >/dev/null
prefix="$build/soakprefix"
"$root/tools/wine-prefix.sh" start "$prefix"
trap '"$root/tools/wine-prefix.sh" stop "$prefix"' EXIT
"$root/tools/wine-run.sh" "$prefix" "$build/bin/soak.exe" "$@"
