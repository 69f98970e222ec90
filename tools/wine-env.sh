# Sourced with the prefix folder as its argument: the one place that says how
# the SDK's programs run under Wine. A hermetic 32-bit prefix, no Mono or Gecko
# prompts, no debug chatter unless the caller asks for it (WINEDEBUG), and a
# fixed locale so that the ANSI code page is 1252 wherever the build runs.
mkdir -p "$1" || { echo "wine-env.sh: cannot make the Wine prefix folder $1" >&2; return 1; }
WINEPREFIX=$(cd "$1" && pwd) || { echo "wine-env.sh: cannot enter $1" >&2; return 1; }
export WINEPREFIX
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
