# Sourced, after wine-env.sh: the registrations of the stand-ins of
# components the system provides, in the Wine prefix $WINEPREFIX: Windows
# Media Player's control (VexloStandinControl.dll) and the system media
# sessions' provider (VexloStandinSessions.dll). Each stands under a real
# component's class id, so they are made only in prefixes of tests,
# demonstrations and try-host runs, never on a machine of use.
#
# Wine 8 looks classes up in the machine's registry alone, so the control's
# registration keeps the server the prefix had (Wine's own control, which
# has no remote mode) beside its own, and puts it back on removal: with it
# comes back the remoting program's media-key path. Wine has no sessions
# provider, so removing ours leaves none.
# Run, or sourced from a shell's prompt with arguments (it takes none), it
# says what it is; sourced from a script, the arguments are the script's.
if [ ${#BASH_SOURCE[@]} -eq 1 ] && { [ "${BASH_SOURCE[0]}" = "$0" ] || [ $# -gt 0 ]; }; then
  vexlo_usage='usage: source tools/standin-registry.sh   (sourced after wine-env.sh by standins.sh; try-host carries it; sourced, not run, and it takes no arguments)'
  if [ "${1:-}" = --help ]; then echo "$vexlo_usage"; return 0 2>/dev/null || exit 0; fi
  echo "standin-registry.sh: ${1:+unknown option $1; }sourced, not run; $vexlo_usage" >&2
  return 2 2>/dev/null || exit 2
fi

vexlo_control_key='HKLM\Software\Classes\CLSID\{6BF52A52-394A-11D3-B153-00C04F79FAA6}\InprocServer32'
vexlo_sessions_key='HKLM\Software\Microsoft\WindowsRuntime\ActivatableClassId\Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager'

# The text of one value of the control's key, or nothing.
vexlo_control_value() {
  wine reg query "$vexlo_control_key" "$@" 2>/dev/null | tr -d '\r' |
    awk '/REG_SZ/ {sub(/^.*REG_SZ +/, ""); print}'
}
vexlo_register_control() {
  local dll previous
  dll=$(winepath -w "$(readlink -f "${1:?DLL missing}")" 2>/dev/null)
  if [ -z "$(vexlo_control_value /v VexloStandinPrevious)" ]; then
    previous=$(vexlo_control_value /ve)
    # A run killed outright can leave the stand-in in place: what was there
    # before it is Wine's own control.
    case "$previous" in "" | *VexloStandinControl.dll) previous='C:\windows\system32\wmp.dll' ;; esac
    wine reg add "$vexlo_control_key" /v VexloStandinPrevious /d "$previous" /f >/dev/null 2>&1
  fi
  wine reg add "$vexlo_control_key" /ve /d "$dll" /f >/dev/null 2>&1
}
vexlo_unregister_control() {
  local previous
  previous=$(vexlo_control_value /v VexloStandinPrevious)
  [ -n "$previous" ] || return 0
  wine reg add "$vexlo_control_key" /ve /d "$previous" /f >/dev/null 2>&1 &&
    wine reg delete "$vexlo_control_key" /v VexloStandinPrevious /f >/dev/null 2>&1
}
vexlo_register_sessions() {
  local dll
  dll=$(winepath -w "$(readlink -f "${1:?DLL missing}")" 2>/dev/null)
  wine reg add "$vexlo_sessions_key" /v DllPath /d "$dll" /f >/dev/null 2>&1
  wine reg add "$vexlo_sessions_key" /v ActivationType /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wine reg add "$vexlo_sessions_key" /v Threading /t REG_DWORD /d 2 /f >/dev/null 2>&1
}
vexlo_unregister_sessions() {
  wine reg delete "$vexlo_sessions_key" /f >/dev/null 2>&1 || true
}
