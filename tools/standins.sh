#!/usr/bin/env bash
# The stand-ins of components the system provides, registered in a Wine
# prefix of tests or demonstrations, never elsewhere: Windows Media Player's
# control (VexloStandinControl.dll) and the system media sessions' provider
# (VexloStandinSessions.dll, the actions ending in -sessions).
#
#   standins.sh register PREFIX DLL     registers DLL for the control's class id
#   standins.sh unregister PREFIX       removes that registration
#   standins.sh run PREFIX DLL COMMAND [ARGS...]
#                                              registers, runs COMMAND, removes it again
#                                              (also when COMMAND fails or is interrupted);
#                                              the exit status is COMMAND's
#   standins.sh register-sessions | unregister-sessions | run-sessions ...
#                                              the same for the sessions provider
#
# Wine 8 looks classes up in the machine's registry alone, so the script
# keeps the server the prefix had (Wine's own control, which has no remote
# mode) beside its own, and puts it back on removal: with it comes back the
# remoting program's media-key path.
set -euo pipefail
action=${1:?usage: standins.sh register|unregister|run PREFIX [DLL] [COMMAND...]}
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

# The sessions provider: Wine has none, so removing ours leaves none.
sessions_key='HKLM\Software\Microsoft\WindowsRuntime\ActivatableClassId\Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager'
register_sessions() {
  local dll
  dll=$(winepath -w "$(readlink -f "${1:?DLL missing}")" 2>/dev/null)
  wine reg add "$sessions_key" /v DllPath /d "$dll" /f >/dev/null 2>&1
  wine reg add "$sessions_key" /v ActivationType /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wine reg add "$sessions_key" /v Threading /t REG_DWORD /d 2 /f >/dev/null 2>&1
}
unregister_sessions() {
  wine reg delete "$sessions_key" /f >/dev/null 2>&1 || true
}

case "$action" in
register) register "${3:-}" ;;
unregister) unregister ;;
register-sessions) register_sessions "${3:-}" ;;
unregister-sessions) unregister_sessions ;;
run | run-sessions)
  if [ "$action" = run ]; then
    register "${3:-}"
    trap unregister EXIT
  else
    register_sessions "${3:-}"
    trap unregister_sessions EXIT
  fi
  shift 3
  trap 'exit 130' INT
  trap 'exit 143' TERM
  "$@"
  ;;
*)
  echo "standins.sh: unknown action '$action' (register, unregister or run," \
       "each also with -sessions)" >&2
  exit 2
  ;;
esac
