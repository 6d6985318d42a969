#!/usr/bin/env bash
# The long fuzz run: 1,000,000 inputs per target (about five minutes each on
# one core). Findings, if any, land in build/fuzz/findings/<name>/.
exec "$(dirname "$0")/run_fuzz.sh" "${RUNS:-1000000}"
