#!/usr/bin/env bash
# Shows a call under Wine: the media player paused when it starts, resumed
# when it ends. Options go to the demonstration; --help lists them.
exec bash "$(dirname "${BASH_SOURCE[0]}")/run-in-prefix.sh" demoprefix call_demo.exe "$@"
