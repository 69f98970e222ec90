# Sourced by a script that hands its options to a program: checks them
# against the program's usage file before anything is built or started, so
# that --help and a mistyped option are answered at once.
#
#   vexlo_check_options SCRIPT USAGE_FILE [OPTIONS...]
#
# --help anywhere prints the usage and exits 0; an option the usage does not
# name, or one without the value it takes, is named with the usage after it
# (exit 2). Whether a value is good is the program's to say. The options are
# the usage's lines that begin with "  --NAME", followed by an upper-case
# word when they take a value.
# Run, or sourced from a shell's prompt with arguments (it takes none), it
# says what it is; sourced from a script, the arguments are the script's.
if [ ${#BASH_SOURCE[@]} -eq 1 ] && { [ "${BASH_SOURCE[0]}" = "$0" ] || [ $# -gt 0 ]; }; then
  vexlo_usage='usage: source tools/script-options.sh   (sourced by demo.sh, soak.sh and benchmark.sh; sourced, not run, and it takes no arguments)'
  if [ "${1:-}" = --help ]; then echo "$vexlo_usage"; return 0 2>/dev/null || exit 0; fi
  echo "script-options.sh: ${1:+unknown option $1; }sourced, not run; $vexlo_usage" >&2
  return 2 2>/dev/null || exit 2
fi

vexlo_check_options() {
  local script=$1 usage=$2
  shift 2
  local -A takes=()
  local name value
  while read -r name value; do
    takes[$name]=$value
  done < <(sed -n -E 's/^  (--[a-z-]+)( ([A-Z][A-Z,.]*))?.*/\1 \3/p' "$usage")
  local argument
  for argument in "$@"; do
    if [ "$argument" = --help ]; then
      cat "$usage"
      exit 0
    fi
  done
  while [ $# -gt 0 ]; do
    argument=$1
    shift
    if [ -z "${takes[$argument]+known}" ]; then
      { echo "$script: unknown option $argument"; cat "$usage"; } >&2
      exit 2
    fi
    if [ -n "${takes[$argument]}" ]; then
      if [ $# -eq 0 ]; then
        { echo "$script: $argument needs a value"; cat "$usage"; } >&2
        exit 2
      fi
      shift
    fi
  done
}
