#!/usr/bin/env bash
# Shows a call under Wine: the media player paused when it starts, resumed
# when it ends. Options go to the demonstration; --help lists them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >/dev/null
prefix="$build/wineprefix"
"$root/tools/wine-prefix.sh" start "$prefix"
trap '"$root/tools/wine-prefix.sh" stop "$prefix"' EXIT
"$root/tools/wine-run.sh" "$prefix" "$build/bin/call_demo.exe" "$@"
