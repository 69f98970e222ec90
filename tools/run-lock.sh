# Sourced by build.sh: one run at a time in a build folder. Two runs in one
# folder would race each other's build and end each other's Wine prefix, so a
# second run is refused, naming the first. A script started from within the
# run that holds the folder (a test that runs a script) shares its hold.
# Run, or sourced from a shell's prompt with arguments (it takes none), it
# says what it is; sourced from a script, the arguments are the script's.
if [ ${#BASH_SOURCE[@]} -eq 1 ] && { [ "${BASH_SOURCE[0]}" = "$0" ] || [ $# -gt 0 ]; }; then
  vexlo_usage='usage: source tools/run-lock.sh   (sourced by build.sh; sourced, not run, and it takes no arguments)'
  if [ "${1:-}" = --help ]; then echo "$vexlo_usage"; return 0 2>/dev/null || exit 0; fi
  echo "run-lock.sh: ${1:+unknown option $1; }sourced, not run; $vexlo_usage" >&2
  return 2 2>/dev/null || exit 2
fi

vexlo_take_run_lock() {
  local lock="$build/.run-lock" owner pid
  [ "${VEXLO_RUN_LOCK:-}" = "$build" ] && return 0
  mkdir -p "$build"
  if ! mkdir "$lock" 2>/dev/null; then
    owner=$(cat "$lock/owner" 2>/dev/null || true)
    pid=${owner%% *}
    # A folder whose owner has gone was left by a run that was killed outright.
    if [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || ! { rm -rf "$lock" && mkdir "$lock" 2>/dev/null; }; then
      echo "$(basename "$0"): another run (${owner:-just starting}) is using $build;" \
           "wait for it to end, or set VEXLO_BUILD_DIR to another folder" >&2
      exit 75
    fi
  fi
  echo "$$ $(basename "$0") since $(date '+%H:%M:%S')" >"$lock/owner"
  vexlo_run_lock_owned=$lock
  export VEXLO_RUN_LOCK=$build
}

vexlo_release_run_lock() {
  [ -n "${vexlo_run_lock_owned:-}" ] && rm -rf "$vexlo_run_lock_owned"
  vexlo_run_lock_owned=
}
