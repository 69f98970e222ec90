#!/usr/bin/env bash
# The stand-ins of components the system provides, registered in a Wine
# prefix of tests or demonstrations, never elsewhere: Windows Media Player's
# control (VexloStandinControl.dll) and the system media sessions' provider
# (VexloStandinSessions.dll, the actions ending in -sessions), as
# standin-registry.sh makes them.
#
#   standins.sh register PREFIX DLL     registers DLL for the control's class id
#   standins.sh unregister PREFIX       removes that registration
#   standins.sh run PREFIX DLL COMMAND [ARGS...]
#                                              registers, runs COMMAND, removes it again
#                                              (also when COMMAND fails or is interrupted);
#                                              the exit status is COMMAND's
#   standins.sh register-sessions | unregister-sessions | run-sessions ...
#                                              the same for the sessions provider
#   standins.sh register-endpoints | unregister-endpoints | run-endpoints ...
#                                              the same for the audio endpoints
set -euo pipefail
usage() { echo "usage:"; sed -n '8,17p' "${BASH_SOURCE[0]}" | sed 's|^#   standins|  bash tools/standins|; s|^#||'; }
refuse() { { echo "standins.sh: $*"; usage; } >&2; exit 2; }
case ${1:-} in
--help) usage; exit 0 ;;
register | unregister | run | register-sessions | unregister-sessions | run-sessions | \
  register-endpoints | unregister-endpoints | run-endpoints) ;;
"") refuse "no action given" ;;
-*) refuse "unknown option $1" ;;
*) refuse "unknown action '$1' (register, unregister or run, each also with -sessions or -endpoints)" ;;
esac
case ${2:-} in
"") refuse "PREFIX missing" ;;
-*) refuse "unknown option $2" ;;
esac
action=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "${2:?PREFIX missing}"
source "$(dirname "${BASH_SOURCE[0]}")/standin-registry.sh"

case "$action" in
register) vexlo_register_control "${3:-}" ;;
unregister) vexlo_unregister_control ;;
register-sessions) vexlo_register_sessions "${3:-}" ;;
unregister-sessions) vexlo_unregister_sessions ;;
register-endpoints) vexlo_register_endpoints "${3:-}" ;;
unregister-endpoints) vexlo_unregister_endpoints ;;
run | run-sessions | run-endpoints)
  kind=${action#run}
  kind=${kind#-}
  vexlo_register_${kind:-control} "${3:-}"
  trap "vexlo_unregister_${kind:-control}" EXIT
  shift 3
  trap 'exit 130' INT
  trap 'exit 143' TERM
  "$@"
  ;;
esac
