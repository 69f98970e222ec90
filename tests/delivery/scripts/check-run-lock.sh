#!/usr/bin/env bash
# check-run-lock.sh SOURCE_DIR WORK_DIR
# One run at a time in a build folder: a second script is refused with the
# first one named, before it builds or touches a Wine prefix; a lock left by
# a run that was killed outright is taken over; a script started from within
# the holding run shares its hold.
set -uo pipefail
source_dir=$1 work=$2
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
rm -rf "$work" && mkdir -p "$work"
unset VEXLO_RUN_LOCK

# A live holder: every entry script is refused at once.
sleep 300 &
holder=$!
mkdir -p "$work/held/.run-lock"
echo "$holder demo.sh since 10:00:00" >"$work/held/.run-lock/owner"
for script in demo.sh benchmark.sh soak.sh test.sh; do
  out=$(VEXLO_BUILD_DIR="$work/held" timeout 60 bash "$source_dir/tools/$script" 2>&1)
  status=$?
  [ "$status" -eq 75 ] || fail "$script beside a live run exited $status, not 75"
  [[ "$out" == *"another run ($holder demo.sh since 10:00:00) is using $work/held"* ]] ||
    fail "$script did not name the run that holds the folder: $out"
  [ ! -e "$work/held/CMakeCache.txt" ] || fail "$script configured a build beside a live run"
done
[ "$(cat "$work/held/.run-lock/owner")" = "$holder demo.sh since 10:00:00" ] ||
  fail "a refused script changed the holder's lock"
kill "$holder"
wait "$holder" 2>/dev/null

# A lock whose owner has gone: taken over, then released.
mkdir -p "$work/stale/.run-lock"
sleep 0 &
dead=$!
wait "$dead"
echo "$dead soak.sh since 09:00:00" >"$work/stale/.run-lock/owner"
(
  build="$work/stale"
  source "$source_dir/tools/run-lock.sh"
  vexlo_take_run_lock
  [[ "$(cat "$build/.run-lock/owner")" == "$$ "* ]] || exit 9
  vexlo_release_run_lock
  [ ! -e "$build/.run-lock" ] || exit 8
) || fail "a lock left by a killed run was not taken over and released (status $?)"

# Within the holding run (VEXLO_RUN_LOCK names the folder): shared, untouched.
mkdir -p "$work/shared/.run-lock"
echo "$$ test.sh since 08:00:00" >"$work/shared/.run-lock/owner"
(
  build="$work/shared"
  export VEXLO_RUN_LOCK=$build
  source "$source_dir/tools/run-lock.sh"
  vexlo_take_run_lock
  vexlo_release_run_lock
) || fail "a script within the holding run was refused"
[ -e "$work/shared/.run-lock/owner" ] || fail "a script within the holding run released its hold"

echo "$failures failed"
[ "$failures" -eq 0 ]
