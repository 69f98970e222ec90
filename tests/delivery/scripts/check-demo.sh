#!/usr/bin/env bash
# check-demo.sh SOURCE_DIR BUILD_DIR
# The demonstration as a person runs it, once per state of the player and
# with sessions in every state: it keeps the promise for each (playing: paused
# during the call and playing after it; paused or stopped: untouched) and says
# so, exiting 0. A user who plays and pauses again during the call finds
# both players paused after it. A host ended mid-call has both players
# playing again, resumed by its call guard. An app with no media session is
# lowered and restored when the host's policy lowers.
set -uo pipefail
source_dir=$1 build_dir=$2
failures=0
for state in playing paused stopped; do
  out=$(VEXLO_BUILD_DIR=$build_dir timeout 120 bash "$source_dir/tools/demo.sh" \
          --player "$state" --call-seconds 1 2>&1)
  status=$?
  [ "$status" -ne 124 ] || out+=$'\n'"(demo.sh did not end within 120 s: ended)"
  case $state in
  playing) verdict="Windows Media Player, playing: paused and resumed exactly once" ;;
  *) verdict="Windows Media Player, $state: left $state" ;;
  esac
  if [ "$status" -ne 0 ] || [[ "$out" != *"$verdict"* ]] || [[ "$out" != *"remote  "* ]]; then
    echo "FAILED: demo.sh --player $state exited $status:"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
done
out=$(VEXLO_BUILD_DIR=$build_dir timeout 120 bash "$source_dir/tools/demo.sh" \
        --sessions paused,playing,stopped --call-seconds 1 2>&1)
status=$?
[ "$status" -ne 124 ] || out+=$'\n'"(demo.sh did not end within 120 s: ended)"
for verdict in "MusicApp1.exe, paused: left paused" \
               "MusicApp2.exe, playing: paused and resumed exactly once" \
               "MusicApp3.exe, stopped: left stopped"; do
  if [ "$status" -ne 0 ] || [[ "$out" != *"$verdict"* ]]; then
    echo "FAILED: demo.sh --sessions paused,playing,stopped exited $status, lacking '$verdict':"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
    break
  fi
done
out=$(VEXLO_BUILD_DIR=$build_dir timeout 120 bash "$source_dir/tools/demo.sh" \
        --user played-and-paused --call-seconds 1 2>&1)
status=$?
[ "$status" -ne 124 ] || out+=$'\n'"(demo.sh did not end within 120 s: ended)"
for verdict in "Windows Media Player, playing: paused once, then left paused" \
               "MusicApp1.exe, playing: paused once, then left paused"; do
  if [ "$status" -ne 0 ] || [[ "$out" != *"$verdict"* ]]; then
    echo "FAILED: demo.sh --user played-and-paused exited $status, lacking '$verdict':"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
    break
  fi
done
out=$(VEXLO_BUILD_DIR=$build_dir timeout 120 bash "$source_dir/tools/demo.sh" --host-dies 2>&1)
status=$?
[ "$status" -ne 124 ] || out+=$'\n'"(demo.sh did not end within 120 s: ended)"
for verdict in "Windows Media Player, playing: paused, then resumed by the call guard" \
               "MusicApp1.exe, playing: paused, then resumed by the call guard" \
               "guard   classic player: play posted to the remoting program"; do
  if [ "$status" -ne 0 ] || [[ "$out" != *"$verdict"* ]]; then
    echo "FAILED: demo.sh --host-dies exited $status, lacking '$verdict':"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
    break
  fi
done
# An app with no media session, lowered by the host's default action: the
# timeline shows the lowering and the restore, and the verdict expects both.
out=$(VEXLO_BUILD_DIR=$build_dir timeout 120 bash "$source_dir/tools/demo.sh" \
        --silent-app playing --policy lower:20 --call-seconds 1 2>&1)
status=$?
[ "$status" -ne 124 ] || out+=$'\n'"(demo.sh did not end within 120 s: ended)"
for verdict in "Lowered the audio session of SilentApp.exe from 80% to 16%" \
               "Restored the audio session of SilentApp.exe" \
               "SilentApp.exe during call 1: heard at 16%" \
               "SilentApp.exe after call 1: heard at 80%" \
               "SilentApp.exe (no media session), playing: lowered to 20% of its volume, then restored" \
               "Windows Media Player, playing: left playing"; do
  if [ "$status" -ne 0 ] || [[ "$out" != *"$verdict"* ]]; then
    echo "FAILED: demo.sh --silent-app playing --policy lower:20 exited $status, lacking '$verdict':"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
    break
  fi
done
echo "$failures failed"
[ "$failures" -eq 0 ]
