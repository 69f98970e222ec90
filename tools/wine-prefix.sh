#!/usr/bin/env bash
# wine-prefix.sh start PREFIX: creates the prefix on first use (headless: the
#   null graphics driver; a crash ends its program with a backtrace on standard
#   error instead of opening a dialog that nobody closes), ends anything an
#   earlier run left in it, then keeps one wineserver running for the programs
#   that follow, so that they all share one set of processes and windows.
#   The server's pid is kept in PREFIX/.vexlo-server, by which wine-run.sh
#   refuses to run a program under any other server.
# wine-prefix.sh stop PREFIX: ends every program left in the prefix and its
#   wineserver.
set -euo pipefail
usage='usage: wine-prefix.sh start|stop PREFIX   (--help says more)'
case ${1:-} in
--help) sed -n '2,10p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
start | stop) ;;
"") { echo "wine-prefix.sh: no action given"; echo "$usage"; } >&2; exit 2 ;;
-*) { echo "wine-prefix.sh: unknown option $1"; echo "$usage"; } >&2; exit 2 ;;
*) { echo "wine-prefix.sh: unknown action '$1' (start or stop)"; echo "$usage"; } >&2; exit 2 ;;
esac
case ${2:-} in
"") { echo "wine-prefix.sh: PREFIX missing"; echo "$usage"; } >&2; exit 2 ;;
-*) { echo "wine-prefix.sh: unknown option $2"; echo "$usage"; } >&2; exit 2 ;;
esac
action=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$2"

case "$action" in
start)
  if [ ! -e "$WINEPREFIX/.vexlo-ready" ]; then
    wineboot -i >/dev/null 2>&1
    touch "$WINEPREFIX/.vexlo-ready"
  fi
  # Set on every start, so that a prefix made before a setting was added gets
  # it too.
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  rm -f "$WINEPREFIX/.vexlo-server"
  # Whatever an earlier run left in the prefix ends here; a new prefix's
  # desktop, which chose its graphics driver when it started, restarts.
  wineserver -k 2>/dev/null || true
  wineserver -w
  # Detached from our output, as are the prefix's own services that wineboot
  # starts, or whoever reads that output would wait for them to end.
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot </dev/null >/dev/null 2>&1
  server=$(vexlo_server_pid)
  [ -n "$server" ] || { echo "wine-prefix.sh: no wineserver is running for $WINEPREFIX" >&2; exit 1; }
  echo "$server" >"$WINEPREFIX/.vexlo-server"
  ;;
stop)
  rm -f "$WINEPREFIX/.vexlo-server"
  wineserver -k 2>/dev/null || true
  wineserver -w
  ;;
esac
