#!/usr/bin/env bash
# A long run of calls with faults through the real library, with a music
# app's media session beside the player (the stand-in sessions provider is
# registered in the soak's prefix). --seconds N sets its length (default 180).
exec bash "$(dirname "${BASH_SOURCE[0]}")/run-in-prefix.sh" soakprefix --standin-sessions soak.exe "$@"
