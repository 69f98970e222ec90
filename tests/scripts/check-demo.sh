#!/usr/bin/env bash
# check-demo.sh SOURCE_DIR BUILD_DIR
# The demonstration as a person runs it, once per state of the player: it
# keeps the promise (playing: paused during the call and playing after it;
# paused or stopped: untouched) and says so, exiting 0.
set -uo pipefail
source_dir=$1 build_dir=$2
failures=0
for state in playing paused stopped; do
  out=$(VEXLO_BUILD_DIR=$build_dir bash "$source_dir/tools/demo.sh" --player "$state" \
          --call-seconds 1 2>&1)
  status=$?
  case $state in
  playing) verdict="paused and resumed exactly once" ;;
  *) verdict="The $state player was left $state during and after" ;;
  esac
  if [ "$status" -ne 0 ] || [[ "$out" != *"$verdict"* ]] || [[ "$out" != *"remote  "* ]]; then
    echo "FAILED: demo.sh --player $state exited $status:"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
done
echo "$failures failed"
[ "$failures" -eq 0 ]
