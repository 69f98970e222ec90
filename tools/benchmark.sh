#!/usr/bin/env bash
# Measures where a connection attempt's time goes. Options go to the benchmark:
#   --extra 10,100,500   numbers of extra idle processes to measure at
#   --runs N             runs per figure (default 15)
#   --request-runs N     runs of each pause and resume (default 5)
exec bash "$(dirname "${BASH_SOURCE[0]}")/run-in-prefix.sh" benchprefix process_test_benchmark.exe "$@"
