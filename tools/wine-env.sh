# Sourced with the prefix folder as its argument: the one place that says how
# the SDK's programs run under Wine. A hermetic 32-bit prefix, no Mono or Gecko
# prompts, no debug chatter unless the caller asks for it (WINEDEBUG), and a
# fixed locale so that the ANSI code page is 1252 wherever the build runs.
#
#   source wine-env.sh PREFIX
#
# Sourced, it answers --help and refuses an option or a missing PREFIX with
# return, so that the shell that sources it lives on; run, it says it is
# sourced.
vexlo_env_usage='usage: source wine-env.sh PREFIX   (sourced, not run: sets up the shell to run programs in the Wine prefix PREFIX)'
case ${1:-} in
--help) echo "$vexlo_env_usage"; return 0 2>/dev/null || exit 0 ;;
"" | -*)
  { [ -n "${1:-}" ] && echo "wine-env.sh: unknown option $1" || echo "wine-env.sh: PREFIX missing"
    echo "$vexlo_env_usage"; } >&2
  return 2 2>/dev/null || exit 2 ;;
esac
[ "${BASH_SOURCE[0]}" != "$0" ] || { echo "wine-env.sh: sourced, not run; $vexlo_env_usage" >&2; exit 2; }
mkdir -p "$1" || { echo "wine-env.sh: cannot make the Wine prefix folder $1" >&2; return 1; }
WINEPREFIX=$(cd "$1" && pwd) || { echo "wine-env.sh: cannot enter $1" >&2; return 1; }
export WINEPREFIX
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# The folder of the wineserver serving $WINEPREFIX: Wine names it after the
# prefix's device and inode, under the run folder (/run/user/UID/wine) where
# there is one, else under the folder that the prefix's "wineserver" file
# names in the temporary folder (Debian's Wine). The server runs in it.
vexlo_server_dir() {
  local root id
  if [ -d "/run/user/$(id -u)" ]; then
    root=/run/user/$(id -u)/wine
  else
    id=$(cat "$WINEPREFIX/wineserver" 2>/dev/null) || return 0
    root=${TMPDIR:-/tmp}/$id
  fi
  echo "$root/server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")"
}

# Whether process $1 is a wineserver serving $WINEPREFIX.
vexlo_serves() {
  [ -n "$1" ] && [ "$(readlink "/proc/$1/cwd" 2>/dev/null)" = "$(vexlo_server_dir)" ] &&
    case $(cat "/proc/$1/comm" 2>/dev/null) in wineserver*) true ;; *) false ;; esac
}

# The pid of the wineserver serving $WINEPREFIX, or nothing. Should more than
# one wineserver process be in its folder (one seen once, for a moment), the
# longest-running one is the server.
vexlo_server_pid() {
  local pid best= best_start= start
  for pid in $(pgrep '^wineserver'); do
    vexlo_serves "$pid" || continue
    start=$(awk '{print $22}' "/proc/$pid/stat" 2>/dev/null) || continue
    if [ -z "$best" ] || [ "$start" -lt "$best_start" ]; then
      best=$pid best_start=$start
    fi
  done
  echo "$best"
}
