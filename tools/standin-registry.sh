# Sourced, after wine-env.sh: the registrations of the stand-ins of
# components the system provides, in the Wine prefix $WINEPREFIX: Windows
# Media Player's control (VexloStandinControl.dll), the system media
# sessions' provider (VexloStandinSessions.dll) and the audio endpoints'
# device enumerator (VexloStandinEndpoints.dll). Each stands under a real
# component's class id, so they are made only in prefixes of tests,
# demonstrations and try-host runs, never on a machine of use.
#
# Wine 8 looks classes up in the machine's registry alone, so the control's
# registration keeps the server the prefix had (Wine's own control, which
# has no remote mode) beside its own, and puts it back on removal: with it
# comes back the remoting program's media-key path. Wine has no sessions
# provider, so removing ours leaves none. The endpoints' registration keeps
# Wine's own enumerator (mmdevapi.dll, whose session lists answer
# E_NOTIMPL) in the same way.
# Run, or sourced from a shell's prompt with arguments (it takes none), it
# says what it is; sourced from a script, the arguments are the script's.
if [ ${#BASH_SOURCE[@]} -eq 1 ] && { [ "${BASH_SOURCE[0]}" = "$0" ] || [ $# -gt 0 ]; }; then
  vexlo_usage='usage: source tools/standin-registry.sh   (sourced after wine-env.sh by standins.sh; try-host carries it; sourced, not run, and it takes no arguments)'
  if [ "${1:-}" = --help ]; then echo "$vexlo_usage"; return 0 2>/dev/null || exit 0; fi
  echo "standin-registry.sh: ${1:+unknown option $1; }sourced, not run; $vexlo_usage" >&2
  return 2 2>/dev/null || exit 2
fi

vexlo_control_key='HKLM\Software\Classes\CLSID\{6BF52A52-394A-11D3-B153-00C04F79FAA6}\InprocServer32'
vexlo_endpoints_key='HKLM\Software\Classes\CLSID\{BCDE0395-E52F-467C-8E3D-C4579291692E}\InprocServer32'
vexlo_sessions_key='HKLM\Software\Microsoft\WindowsRuntime\ActivatableClassId\Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager'

# The text of one value of a server's key, or nothing.
vexlo_server_value() {
  local key=$1
  shift
  wine reg query "$key" "$@" 2>/dev/null | tr -d '\r' |
    awk '/REG_SZ/ {sub(/^.*REG_SZ +/, ""); print}'
}
# vexlo_register_server KEY DLL STANDIN_NAME WINE_DEFAULT
vexlo_register_server() {
  local key=$1 dll previous
  dll=$(winepath -w "$(readlink -f "${2:?DLL missing}")" 2>/dev/null)
  if [ -z "$(vexlo_server_value "$key" /v VexloStandinPrevious)" ]; then
    previous=$(vexlo_server_value "$key" /ve)
    # A run killed outright can leave the stand-in in place: what was there
    # before it is Wine's own server.
    case "$previous" in "" | *"$3") previous=$4 ;; esac
    wine reg add "$key" /v VexloStandinPrevious /d "$previous" /f >/dev/null 2>&1
  fi
  wine reg add "$key" /ve /d "$dll" /f >/dev/null 2>&1
}
vexlo_unregister_server() {
  local key=$1 previous
  previous=$(vexlo_server_value "$key" /v VexloStandinPrevious)
  [ -n "$previous" ] || return 0
  wine reg add "$key" /ve /d "$previous" /f >/dev/null 2>&1 &&
    wine reg delete "$key" /v VexloStandinPrevious /f >/dev/null 2>&1
}
vexlo_register_control() {
  vexlo_register_server "$vexlo_control_key" "${1:-}" VexloStandinControl.dll \
    'C:\windows\system32\wmp.dll'
}
vexlo_unregister_control() { vexlo_unregister_server "$vexlo_control_key"; }
vexlo_register_endpoints() {
  vexlo_register_server "$vexlo_endpoints_key" "${1:-}" VexloStandinEndpoints.dll \
    'C:\windows\system32\mmdevapi.dll'
}
vexlo_unregister_endpoints() { vexlo_unregister_server "$vexlo_endpoints_key"; }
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
