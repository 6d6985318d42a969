#!/usr/bin/env bash
# Every kernel source refuses to compile under the options that let the
# compiler assume there are no NaNs or infinities (with the vector paths and
# without), stopping at the #error of graph/ieee_floats.hpp; without them it
# compiles. The options that the #error cannot see (clang's -fno-honor-nans
# and -fno-honor-infinities alone leave __FINITE_MATH_ONLY__ at 0, and
# -funsafe-math-optimizations assumes nothing about NaNs) build the kernels
# with tests/nan_rules.cpp, whose run must find the documented NaN rules.
# Usage: check_fast_math_refused.sh SOURCE_DIR CXX...
set -u
root=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
message="graphmex: the kernels need IEEE floating point"
passed=0
failed=0
for cxx in "$@"; do
  for source in "$root"/graph/*.cpp "$root"/graph/detail/*.cpp "$root"/indexing/*.cpp; do
    name=${source#"$root"/}
    compile() { "$cxx" -std=c++17 -fsyntax-only -I"$root" "$@" "$source" 2>&1; }
    if ! output=$(compile -O2); then
      failed=$((failed + 1)); echo "FAIL $cxx $name does not compile without fast-math:"; echo "$output"
      continue
    fi
    for flags in -ffast-math -Ofast -ffinite-math-only "-ffast-math -DGRAPHMEX_NO_SIMD"; do
      # shellcheck disable=SC2086
      if output=$(compile $flags); then
        failed=$((failed + 1)); echo "FAIL $cxx $name compiles with $flags"
      elif ! grep -q "$message" <<<"$output"; then
        failed=$((failed + 1)); echo "FAIL $cxx $name with $flags fails otherwise:"; echo "$output"
      else
        passed=$((passed + 1))
      fi
    done
  done
done

# The options let through: the NaN rules hold in a build made with them, by
# each compiler that takes the option (gcc has no -fno-honor-nans).
for cxx in "$@"; do
  for flags in -fno-honor-nans -fno-honor-infinities -funsafe-math-optimizations "-fno-honor-nans -DGRAPHMEX_NO_SIMD"; do
    # shellcheck disable=SC2086
    if ! "$cxx" $flags -x c++ -fsyntax-only /dev/null 2>/dev/null; then
      echo "skip $cxx $flags: not an option of this compiler"
      continue
    fi
    program=$scratch/nan_rules
    # shellcheck disable=SC2086
    if ! output=$("$cxx" -std=c++17 -O2 $flags -I"$root" -o "$program" "$root/tests/nan_rules.cpp" \
                    "$root"/graph/*.cpp "$root"/graph/detail/*.cpp 2>&1); then
      failed=$((failed + 1)); echo "FAIL $cxx the kernels do not build with $flags:"; echo "$output"
    elif ! output=$("$program"); then
      failed=$((failed + 1)); echo "FAIL $cxx the NaN rules break with $flags:"; echo "$output"
    else
      passed=$((passed + 1))
    fi
  done
done
echo "fast-math refused: $passed passed, $failed failed"
[ $failed -eq 0 ] && [ $passed -gt 0 ]
