#!/usr/bin/env bash
# A long run of calls with faults through the real library. --seconds N sets
# its length (default 180).
exec bash "$(dirname "${BASH_SOURCE[0]}")/run-in-prefix.sh" soakprefix soak.exe "$@"
