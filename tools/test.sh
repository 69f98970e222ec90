#!/usr/bin/env bash
# Builds the SDK and runs every test under Wine, in the build's own prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure
