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

# The pid of the wineserver serving $WINEPREFIX, or nothing. Wine names a
# server's folder after the prefix's device and inode, under the run folder
# (/run/user/UID/wine) where there is one, else under the folder that the
# prefix's "wineserver" file names in the temporary folder (Debian's Wine);
# the server runs in that folder.
vexlo_server_pid() {
  local root id dir pid
  if [ -d "/run/user/$(id -u)" ]; then
    root=/run/user/$(id -u)/wine
  else
    id=$(cat "$WINEPREFIX/wineserver" 2>/dev/null) || return 0
    root=${TMPDIR:-/tmp}/$id
  fi
  dir=$root/server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
  for pid in $(pgrep '^wineserver'); do
    [ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" = "$dir" ] && { echo "$pid"; return 0; }
  done
}
