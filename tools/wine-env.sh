# Sourced with the prefix folder as its argument: the one place that says how
# the SDK's programs run under Wine. A hermetic 32-bit prefix, no Mono or Gecko
# prompts, no debug chatter, and a fixed locale so that the ANSI code page is
# 1252 wherever the build runs.
export WINEPREFIX="$(mkdir -p "$1" && cd "$1" && pwd)"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
