#!/usr/bin/env bash
# check-options.sh SOURCE_DIR WINEPREFIX BIN_DIR SDK_TOOLS_DIR
# Every numeric option of the demonstration, the benchmarks and the soak is
# range-checked (exit 2, the fault named, the usage shown) and --help prints
# the options (exit 0). The scripts hand their options to these programs,
# and answer --help and refuse an unknown option themselves, naming
# themselves, before they build anything or start Wine: a build folder or
# prefix they are given stays uncreated. So do every other script and the
# SDK's tools; a file that is sourced says so, and a shell that sources it
# with --help or a bad option lives on.
set -uo pipefail
source_dir=$1 prefix=$2 bin=$3 sdk_tools=$4
failures=0

# expect_answer WHAT GOT STATUS TEXT OUTPUT: the exit status and a text the
# output holds.
expect_answer() {
  if [ "$2" -ne "$3" ] || [[ "$5" != *"$4"* ]]; then
    echo "FAILED: $1: exit $2 (expected $3), output:"
    echo "$5" | sed 's/^/    /'
    echo "    expected to hold: $4"
    failures=$((failures + 1))
  fi
}

# program | arguments | exit status | text that standard error (or, for
# --help, standard output) holds
cases=(
  "call_demo.exe|--help|0|--call-seconds S"
  "call_demo.exe|--calls 0|2|--calls takes a whole number from 1 to 1000, not '0'"
  "call_demo.exe|--calls 1001|2|--calls takes a whole number from 1 to 1000"
  "call_demo.exe|--calls 99999999999999999999|2|--calls takes a whole number from 1 to 1000"
  "call_demo.exe|--call-seconds 2x|2|--call-seconds takes a whole number"
  "call_demo.exe|--call-seconds|2|--call-seconds needs a value"
  "call_demo.exe|--loud|2|unknown option --loud"
  "call_demo.exe|--player loud|2|--player takes playing, paused or stopped, not 'loud'"
  "call_demo.exe|--player|2|--player needs a value"
  "call_demo.exe|--sessions playing,loud|2|--sessions takes playing, paused or stopped, not 'loud'"
  "call_demo.exe|--sessions playing,,paused|2|--sessions takes playing, paused or stopped, not ''"
  "call_demo.exe|--sessions $(printf 'paused,%.0s' {1..10})paused|2|--sessions takes at most 10 states"
  "soak.exe|--help|0|--seconds N"
  "soak.exe|--seconds 4294968|2|--seconds takes a whole number from 1 to 86400, not '4294968'"
  "soak.exe|--seconds -1|2|--seconds takes a whole number from 1 to 86400, not '-1'"
  "soak.exe|--seconds +5|2|--seconds takes a whole number"
  "soak.exe|--seconds 0|2|--seconds takes a whole number"
  "soak.exe|--seconds|2|--seconds needs a value"
  "process_test_benchmark.exe|--help|0|--request-runs N"
  "process_test_benchmark.exe|--runs 0|2|--runs takes a whole number from 1 to 1000, not '0'"
  "process_test_benchmark.exe|--request-runs 1001|2|--request-runs takes a whole number from 1 to 1000"
  "process_test_benchmark.exe|--extra |2|--extra takes a whole number from 0 to 5000, not ''"
  "process_test_benchmark.exe|--extra 10,,20|2|--extra takes a whole number from 0 to 5000, not ''"
  "process_test_benchmark.exe|--extra 10,5001|2|--extra takes a whole number from 0 to 5000, not '5001'"
  "process_test_benchmark.exe|--extra -3|2|--extra takes a whole number from 0 to 5000, not '-3'"
  "remoting_benchmark.exe|--help|0|--runs N"
  "remoting_benchmark.exe|--runs 0|2|--runs takes a whole number from 1 to 1000, not '0'"
  "remoting_benchmark.exe|--loud|2|unknown option --loud"
  "sessions_benchmark.exe|--help|0|--no-provider"
  "sessions_benchmark.exe|--runs 1001|2|--runs takes a whole number from 1 to 1000, not '1001'"
  "sessions_benchmark.exe|--runs|2|--runs needs a value"
  "../bench-guard/guard_benchmark.exe|--help|0|--runs N"
  "../bench-guard/guard_benchmark.exe|--runs 100001|2|--runs takes a whole number from 1 to 100000, not '100001'"
  "../bench-guard/guard_benchmark.exe|--loud|2|unknown option --loud"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r program arguments status text <<<"$entry"
  read -r -a words <<<"$arguments"
  # "--extra " stands for --extra with an empty value.
  [ "$arguments" = "--extra " ] && words=(--extra '')
  # Each well under a second: bounded at 20 s, past which wine-run.sh names it.
  out=$(VEXLO_TEST_BOUND_SECONDS=10 "$source_dir/tools/wine-run.sh" "$prefix" "$bin/$program" \
          "${words[@]}" 2>&1)
  expect_answer "$program $arguments" $? "$status" "$text" "$out"
  # A refused command line also shows how to write a good one.
  if [ "$status" -eq 2 ] && [[ "$out" != *usage:* ]]; then
    echo "FAILED: $program $arguments: no usage after the fault"
    failures=$((failures + 1))
  fi
done
# script | arguments (UNTOUCHED: a folder that must stay uncreated) | exit
# status | text its output holds
scripts=(
  "demo.sh|--help|0|usage: bash tools/demo.sh"
  "demo.sh|--help|0|--host-dies"
  "demo.sh|--player paused --loud|2|demo.sh: unknown option --loud"
  "demo.sh|--calls|2|demo.sh: --calls needs a value"
  "soak.sh|--help|0|usage: bash tools/soak.sh"
  "soak.sh|--minutes 3|2|soak.sh: unknown option --minutes"
  "benchmark.sh|--help|0|usage: bash tools/benchmark.sh [--extra"
  "benchmark.sh|--help|0|bash tools/benchmark.sh remoting [OPTIONS]"
  "benchmark.sh|--help|0|bash tools/benchmark.sh sessions [OPTIONS]"
  "benchmark.sh|--help|0|bash tools/benchmark.sh guard [OPTIONS]"
  "benchmark.sh|--loud|2|benchmark.sh: unknown option --loud"
  "benchmark.sh|remoting --help|0|usage: bash tools/benchmark.sh remoting"
  "benchmark.sh|sessions --runs|2|benchmark.sh sessions: --runs needs a value"
  "benchmark.sh|guard --runs|2|benchmark.sh guard: --runs needs a value"
  "benchmark.sh|guard --help|0|usage: bash tools/benchmark.sh guard"
  "test.sh|--help|0|usage: bash tools/test.sh"
  "test.sh|--loud|2|test.sh: unknown option --loud"
  "sdk-archive.sh|--loud|2|sdk-archive.sh: unknown option --loud"
  "first-runs.sh|--loud|2|first-runs.sh: unknown option --loud"
  "first-runs.sh|--help|0|usage: first-runs.sh [--logs DIR] N"
  "sdk-archive.sh|--help|0|packs the SDK"
  "build.sh|--help|0|usage: bash tools/build.sh"
  "build.sh|--loud|2|build.sh: unknown option --loud"
  "check-format.sh|--help|0|bash tools/check-format.sh: fails"
  "check-format.sh|--bogus|2|check-format.sh: unknown option --bogus"
  "setup.sh|--help|0|bash tools/setup.sh installs"
  "setup.sh|--loud|2|setup.sh: unknown option --loud"
  "standins.sh|--help|0|bash tools/standins.sh run PREFIX DLL COMMAND"
  "standins.sh||2|standins.sh: no action given"
  "standins.sh|register|2|standins.sh: PREFIX missing"
  "standins.sh|run --loud|2|standins.sh: unknown option --loud"
  "standins.sh|loud UNTOUCHED|2|standins.sh: unknown action 'loud'"
  "wine-prefix.sh|--help|0|wine-prefix.sh stop PREFIX"
  "wine-prefix.sh|start|2|wine-prefix.sh: PREFIX missing"
  "wine-prefix.sh|--loud|2|wine-prefix.sh: unknown option --loud"
  "wine-prefix.sh|begin UNTOUCHED|2|wine-prefix.sh: unknown action 'begin'"
  "run-in-prefix.sh|--help|0|run-in-prefix.sh PREFIX_NAME"
  "run-in-prefix.sh||2|run-in-prefix.sh: PREFIX_NAME missing"
  "run-in-prefix.sh|demoprefix --loud call_demo.exe|2|run-in-prefix.sh: unknown option --loud"
  "wine-run.sh|--help|0|wine-run.sh PREFIX PROGRAM"
  "wine-run.sh|--loud|2|wine-run.sh: unknown option --loud"
  "wine-run.sh|UNTOUCHED|2|wine-run.sh: PROGRAM missing"
  "wine-env.sh|--help|0|usage: source wine-env.sh PREFIX"
  "wine-env.sh|UNTOUCHED|2|wine-env.sh: sourced, not run"
  "run-lock.sh|--help|0|sourced, not run"
  "run-lock.sh||2|run-lock.sh: sourced, not run"
  "script-options.sh|--help|0|sourced, not run"
  "standin-registry.sh|--loud|2|standin-registry.sh: unknown option --loud"
  "try-host|--help|0|usage: try-host [--player STATE]"
  "try-host|--loud|2|try-host: unknown option --loud"
  "try-host|--end-host-after 0 host.exe|2|--end-host-after takes a whole number from 1 to 3600, not '0'"
  "try-host|--end-host-after|2|--end-host-after takes a whole number from 1 to 3600, not ''"
  "try-host|--session App:loud host.exe|2|--session NAME:STATE takes playing, paused or stopped, not 'loud'"
  "try-host|--session :paused host.exe|2|try-host: --session needs a name"
  "try-host|--user loud host.exe|2|--user takes played, played-and-paused, sought or next-item, not 'loud'"
  "try-host|--silent-app loud host.exe|2|--silent-app takes playing, paused or stopped, not 'loud'"
  "try-host|--policy|2|try-host: --policy needs a policy, such as lower:20"
  "try-host|--policy loud host.exe|2|--policy 'loud': 'loud' is not an action: use pause, lower:LEVEL, mute or leave"
  "try-host|--policy game.exe=lower:101 host.exe|2|--policy 'game.exe=lower:101': 'lower:101': a level is 0 to 100"
  "try-host|--policy lower:20,dir/game.exe=mute host.exe|2|'dir/game.exe' is not an app's name"
  "try-host|--policy mute,=leave host.exe|2|'' is not an app's name"
  "try-host|--policy lower:20, host.exe|2|--policy 'lower:20,': an empty entry"
  # Sourced: the shell that sources it goes on, with the status the file
  # returned.
  "source wine-env.sh|--help|0|usage: source wine-env.sh PREFIX"
  "source wine-env.sh|--loud|2|wine-env.sh: unknown option --loud"
  "source wine-env.sh||2|wine-env.sh: PREFIX missing"
  "source run-lock.sh|--help|0|usage: source tools/run-lock.sh"
  "source run-lock.sh|--loud|2|run-lock.sh: unknown option --loud"
  "source script-options.sh|--help|0|usage: source tools/script-options.sh"
  "source standin-registry.sh|--help|0|usage: source tools/standin-registry.sh"
  "source standin-registry.sh|--loud|2|standin-registry.sh: unknown option --loud"
  "source build.sh|--help|0|usage: bash tools/build.sh"
  "source build.sh|--loud|2|build.sh: unknown option --loud"
)
# The file of a script: the repository's tools/, or the SDK's (try-host).
script_file() {
  if [ -f "$source_dir/tools/$1" ]; then echo "$source_dir/tools/$1"; else echo "$sdk_tools/$1"; fi
}
for entry in "${scripts[@]}"; do
  IFS='|' read -r script arguments status text <<<"$entry"
  untouched=$(mktemp -u)
  read -r -a words <<<"${arguments//UNTOUCHED/$untouched}"
  if [[ "$script" == "source "* ]]; then
    out=$(VEXLO_BUILD_DIR=$untouched timeout 20 bash -c 'source "$0" "$@"; echo "the shell goes on: $?"' \
            "$(script_file "${script#source }")" "${words[@]}" 2>&1)
    expect_answer "$script $arguments" $? 0 "the shell goes on: $status" "$out"
    expect_answer "$script $arguments" 0 0 "$text" "$out"
  else
    out=$(VEXLO_BUILD_DIR=$untouched timeout 20 bash "$(script_file "$script")" "${words[@]}" 2>&1)
    expect_answer "$script $arguments" $? "$status" "$text" "$out"
  fi
  if [ -e "$untouched" ]; then
    echo "FAILED: $script $arguments built or started something before answering"
    rm -rf "$untouched"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} + ${#scripts[@]})) command lines checked, $failures failed"
[ "$failures" -eq 0 ]
