#!/usr/bin/env bash
# A long run of calls with faults through the real library, with a music
# app's media session beside the player (the stand-in sessions provider is
# registered in the soak's prefix). --seconds N sets its length (default 180;
# --help lists the options, programs/soak/soak.usage).
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/script-options.sh"
vexlo_check_options soak.sh "$here/../programs/soak/soak.usage" "$@"
VEXLO_SCRIPT=soak.sh exec bash "$here/run-in-prefix.sh" soakprefix --standin-sessions soak.exe "$@"
