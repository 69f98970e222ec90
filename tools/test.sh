#!/usr/bin/env bash
# Builds the SDK and runs every test under Wine, in the build's own prefix.
set -euo pipefail
case ${1:-} in
"") ;;
--help) echo "usage: bash tools/test.sh   (builds the SDK and runs every test under Wine)"; exit 0 ;;
*) echo "test.sh: unknown option $1 (it takes none)" >&2; exit 2 ;;
esac
echo "test.sh: building what is missing, then running every test under Wine" >&2
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure
