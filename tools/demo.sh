#!/usr/bin/env bash
# Shows a call under Wine: the media player paused when it starts and resumed
# when it ends, if it was playing, and left alone if it was paused or stopped.
# The stand-in for the player's control is registered in the demonstration's
# prefix, so that the remoting program can read the player's state. Options
# go to the demonstration; --help lists them.
exec bash "$(dirname "${BASH_SOURCE[0]}")/run-in-prefix.sh" demoprefix --standin-control \
  call_demo.exe "$@"
