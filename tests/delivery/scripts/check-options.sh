#!/usr/bin/env bash
# check-options.sh SOURCE_DIR WINEPREFIX BIN_DIR
# Every numeric option of the demonstration, the benchmarks and the soak is
# range-checked (exit 2, the fault named, the usage shown) and --help prints
# the options (exit 0). The scripts hand their options to these programs,
# and answer --help and refuse an unknown option themselves, naming
# themselves, before they build anything or start Wine: a build folder they
# are given stays uncreated.
set -uo pipefail
source_dir=$1 prefix=$2 bin=$3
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
# script | arguments | exit status | text its output holds
scripts=(
  "demo.sh|--help|0|usage: bash tools/demo.sh"
  "demo.sh|--player paused --loud|2|demo.sh: unknown option --loud"
  "demo.sh|--calls|2|demo.sh: --calls needs a value"
  "soak.sh|--help|0|usage: bash tools/soak.sh"
  "soak.sh|--minutes 3|2|soak.sh: unknown option --minutes"
  "benchmark.sh|--help|0|usage: bash tools/benchmark.sh [--extra"
  "benchmark.sh|--loud|2|benchmark.sh: unknown option --loud"
  "benchmark.sh|remoting --help|0|usage: bash tools/benchmark.sh remoting"
  "benchmark.sh|sessions --runs|2|benchmark.sh sessions: --runs needs a value"
  "test.sh|--help|0|usage: bash tools/test.sh"
  "test.sh|--loud|2|test.sh: unknown option --loud"
  "sdk-archive.sh|--loud|2|sdk-archive.sh: unknown option --loud"
  "first-runs.sh|--loud|2|first-runs.sh: unknown option --loud"
)
for entry in "${scripts[@]}"; do
  IFS='|' read -r script arguments status text <<<"$entry"
  read -r -a words <<<"$arguments"
  untouched=$(mktemp -u)
  out=$(VEXLO_BUILD_DIR=$untouched timeout 20 bash "$source_dir/tools/$script" "${words[@]}" 2>&1)
  expect_answer "$script $arguments" $? "$status" "$text" "$out"
  if [ -e "$untouched" ]; then
    echo "FAILED: $script $arguments built or started something before answering"
    rm -rf "$untouched"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} + ${#scripts[@]})) command lines checked, $failures failed"
[ "$failures" -eq 0 ]
