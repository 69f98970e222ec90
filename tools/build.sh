# Sourced: takes the build folder $build (VEXLO_BUILD_DIR, by default build/
# in the source tree) for this run, installs what is missing, then configures
# and builds the SDK there. The sourcing script releases the folder with
# vexlo_release_run_lock; build.sh's own exit trap does so for scripts that
# set none. A script started from within the run that holds the folder (a
# test that runs a script) finds it built and builds nothing: a build beside
# the running tests could rewrite the programs they run.
#
# Run (bash tools/build.sh), or sourced from a shell's prompt, its arguments
# are its own, and it takes none; sourced from a script, they are the
# script's.
if [ ${#BASH_SOURCE[@]} -eq 1 ]; then
  case ${1:-} in
  "") ;;
  --help)
    echo "usage: bash tools/build.sh   (configures and builds the SDK, its stand-ins, tests and" \
         "programs in build/, or VEXLO_BUILD_DIR; test.sh, sdk-archive.sh and the run scripts source it)"
    return 0 2>/dev/null || exit 0 ;;
  *)
    echo "build.sh: unknown option $1 (it takes none; --help says what it does)" >&2
    return 2 2>/dev/null || exit 2 ;;
  esac
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VEXLO_BUILD_DIR:-$root/build}
source "$root/tools/run-lock.sh"
vexlo_take_run_lock
trap vexlo_release_run_lock EXIT
if [ -n "${vexlo_run_lock_owned:-}" ]; then
  bash "$root/tools/setup.sh"
  # Configured once; the build itself configures again when a CMake file changes.
  # Checked here, not left to errexit: run directly, no errexit is set.
  if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/Makefile" ]; then
    if ! cmake -S "$root" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-w64-mingw32.cmake" >/dev/null; then
      echo "build.sh: configuring $build failed" >&2
      return 1 2>/dev/null || exit 1
    fi
  fi
  if ! cmake --build "$build" -j "$(nproc)"; then
    echo "build.sh: the build in $build failed" >&2
    return 1 2>/dev/null || exit 1
  fi
  echo "build.sh: the SDK, its stand-ins, tests and programs are built in $build" \
       "(bin/ holds the DLLs, the remoting program and every program)"
fi
