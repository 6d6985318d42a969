# A tally of checks for the shell checks: check LABEL COMMAND... counts a
# pass when the command succeeds, else a failure, and names it. Sourced, not
# run.

passed=0
failed=0
check() {  # label, then a command that must succeed
  local label=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $label"
  fi
}
