#!/usr/bin/env bash
# The stand-in for Windows Media Player's control (VexloStandinControl.dll),
# registered in a Wine prefix of tests or demonstrations, never elsewhere.
#
#   standin-control.sh register PREFIX DLL     registers DLL for the control's class id
#   standin-control.sh unregister PREFIX       removes that registration
#   standin-control.sh run PREFIX DLL COMMAND [ARGS...]
#                                              registers, runs COMMAND, removes it again
#                                              (also when COMMAND fails or is interrupted);
#                                              the exit status is COMMAND's
#
# Wine 8 looks classes up in the machine's registry alone, so the script
# keeps the server the prefix had (Wine's own control, which has no remote
# mode) beside its own, and puts it back on removal: with it comes back the
# remoting program's media-key path.
set -euo pipefail
action=${1:?usage: standin-control.sh register|unregister|run PREFIX [DLL] [COMMAND...]}
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "${2:?PREFIX missing}"
key='HKLM\Software\Classes\CLSID\{6BF52A52-394A-11D3-B153-00C04F79FAA6}\InprocServer32'

# The text of one value of the key, or nothing.
value() {
  wine reg query "$key" "$@" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ {sub(/^.*REG_SZ +/, ""); print}'
}
register() {
  local dll previous
  dll=$(winepath -w "$(readlink -f "${1:?DLL missing}")" 2>/dev/null)
  if [ -z "$(value /v VexloStandinPrevious)" ]; then
    previous=$(value /ve)
    # A run killed outright can leave the stand-in in place: what was there
    # before it is Wine's own control.
    case "$previous" in "" | *VexloStandinControl.dll) previous='C:\windows\system32\wmp.dll' ;; esac
    wine reg add "$key" /v VexloStandinPrevious /d "$previous" /f >/dev/null 2>&1
  fi
  wine reg add "$key" /ve /d "$dll" /f >/dev/null 2>&1
}
unregister() {
  local previous
  previous=$(value /v VexloStandinPrevious)
  [ -n "$previous" ] || return 0
  wine reg add "$key" /ve /d "$previous" /f >/dev/null 2>&1 &&
    wine reg delete "$key" /v VexloStandinPrevious /f >/dev/null 2>&1
}

case "$action" in
register) register "${3:-}" ;;
unregister) unregister ;;
run)
  register "${3:-}"
  shift 3
  trap unregister EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  "$@"
  ;;
*)
  echo "standin-control.sh: unknown action '$action' (register, unregister or run)" >&2
  exit 2
  ;;
esac
