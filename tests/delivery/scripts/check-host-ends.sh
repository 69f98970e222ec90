#!/usr/bin/env bash
# check-host-ends.sh SOURCE_DIR PREFIX HOST_FOLDER
# A host of the real library (HOST_FOLDER/standin_host.exe, beside the call
# guard and the remoting program) ended from Unix, as `kill`, `timeout`, a
# terminal's Ctrl-C or a service manager end programs under Wine: a signal
# to the host's own process, and SIGTERM, then SIGKILL, to its whole process
# group. With the stand-in Windows Media Player and a music app's media
# session playing and the host's pause outstanding, each row expects both to
# play again within 3 s, once, and no call guard left. The caller registers
# the stand-in control and sessions provider in PREFIX (standins.sh).
#
# Each program is started under setsid, so its process group is its own and
# its id is setsid's pid; the host's Unix process is the one of the host's
# group whose command line starts with the host's path (Wine's loader
# becomes the program), not the shell that runs it.
set -uo pipefail
source_dir=$1 prefix=$2 folder=$3
source "$source_dir/tools/wine-env.sh" "$prefix"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
out=$(mktemp -d)
groups=()

# The Unix processes of the prefix whose command line names $1.
in_prefix_named() {
  local p
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" &&
      { tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null | grep -qF "$1" && echo "${p#/proc/}"
  done
}
end_named() {
  local pid
  for pid in $(in_prefix_named "$1"); do kill -KILL "$pid" 2>/dev/null; done
}
# Starts a program of HOST_FOLDER in a process group of its own; sets $group.
start_in_group() {
  setsid "$source_dir/tools/wine-run.sh" "$prefix" "$folder/$1" "${@:2}" >/dev/null 2>&1 &
  group=$!
  disown "$group" # ended by its group, unreported
  groups+=("$group")
}
end_group() { kill -KILL -- "-$1" 2>/dev/null; }
cleanup() {
  local g
  for g in "${groups[@]}"; do end_group "$g"; done
  end_named VexloCallGuard.exe
  end_named ZovozazeRozoZUR.exe
  rm -rf "$out"
}
trap cleanup EXIT

# Waits up to $3 tenths of a second for $2 lines matching $1 in file $4.
has_lines() {
  local pattern=$1 count=$2 tenths=$3 file=$4
  for _ in $(seq "$tenths"); do
    [ "$(grep -c "$pattern" "$file" 2>/dev/null || true)" -ge "$count" ] 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

row() {
  local name=$1 how=$2 player music host host_pid left
  end_named ZovozazeRozoZUR.exe
  rm -f "$out"/*.txt
  start_in_group standin_player.exe --record "$out/player.txt"
  player=$group
  start_in_group standin_player.exe --session MusicApp.exe --record "$out/music.txt"
  music=$group
  has_lines '^ready playing' 1 300 "$out/player.txt" && has_lines '^ready playing' 1 300 "$out/music.txt" ||
    { fail "$name: the stand-ins did not start"; return; }
  start_in_group standin_host.exe 0 0 pause
  host=$group
  if ! has_lines 'control pause paused' 1 300 "$out/player.txt" ||
     ! has_lines 'session pause paused' 1 300 "$out/music.txt"; then
    fail "$name: the host's pause did not take effect"
    end_group "$host"; end_group "$player"; end_group "$music"
    return
  fi
  host_pid=$(ps -eo pid=,pgid=,args= |
             awk -v g="$host" '$2 == g && $3 ~ /standin_host\.exe$/ {print $1; exit}')
  [ -n "$host_pid" ] || { fail "$name: no Unix process of the host in group $host"; return; }
  case $how in
  TERM | KILL) kill -s "$how" "$host_pid" ;;
  group) kill -TERM -- "-$host"; sleep 0.5; kill -KILL -- "-$host" 2>/dev/null ;;
  esac
  # Both play again within 3 s of the host's end, and only once.
  has_lines 'control play playing' 1 30 "$out/player.txt" || fail "$name: the player was not resumed within 3 s"
  has_lines 'session play playing' 1 30 "$out/music.txt" || fail "$name: the session was not resumed within 3 s"
  sleep 0.5
  [ "$(grep -c ' play ' "$out/player.txt")" -le 1 ] || fail "$name: the player was resumed more than once"
  [ "$(grep -c ' play ' "$out/music.txt")" -le 1 ] || fail "$name: the session was resumed more than once"
  # The guard ends within 2.5 s of its host.
  for _ in $(seq 50); do left=$(in_prefix_named VexloCallGuard.exe); [ -z "$left" ] && break; sleep 0.1; done
  [ -z "$left" ] || fail "$name: a call guard was left: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
  end_group "$host"; end_group "$player"; end_group "$music"
  echo "$name: done"
}

row "SIGTERM to the host's own process" TERM
row "SIGKILL to the host's own process" KILL
row "SIGTERM, then SIGKILL, to the host's process group" group
echo "$failures failed"
[ "$failures" -eq 0 ]
