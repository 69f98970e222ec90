#!/usr/bin/env bash
# Shows a call under Wine: the media player paused when it starts and resumed
# when it ends, if it was playing, and left alone if it was paused or stopped.
# Beside it, a music app's media session. The stand-ins for the player's
# control and for the system's media sessions are registered in the
# demonstration's prefix, so that the remoting program can read the player's
# state and the library can reach the sessions; so is the stand-in for the
# audio endpoints, through which the library lowers or mutes an app with no
# media session (--silent-app) as the host's policy says (--policy). Options go to the
# demonstration; --help lists them (programs/demo/demo.usage). With --host-dies
# the host is a stand-in ended mid-call, beside the library's call guard.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/script-options.sh"
vexlo_check_options demo.sh "$here/../programs/demo/demo.usage" "$@"
VEXLO_SCRIPT=demo.sh exec bash "$here/run-in-prefix.sh" demoprefix --standin-control \
  --standin-sessions --standin-endpoints call_demo.exe "$@"
