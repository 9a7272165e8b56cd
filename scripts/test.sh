#!/usr/bin/env bash
# Set up, build and run every test: the normal build, then the sanitizer build (ASan + UBSan), then the
# fuzz targets briefly (the last two compile while the normal tests run). Ends with one line that adds
# up every test run: "total: N passed, N failed".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
# Two builds and the fuzz targets take about 6 GB; a full disk shows up here first.
df -h "$root" | tail -1 | awk '{print "disk: " $4 " free of " $2}'
jobs="$(nproc)"
status=0
passed=0
failed=0
log="$(mktemp)"
later_log="$(mktemp)"
trap 'rm -f "$log" "$later_log"' EXIT

# Runs ctest in a build folder and adds its counts ("N% tests passed, F tests failed out of T").
run_ctest() {
  local dir="$1"
  shift
  local rc=0
  (cd "$dir" && env "$@" ctest --output-on-failure -j "$jobs" ${CTEST_EXTRA:-}) 2>&1 | tee "$log" || rc=1
  local line total bad
  line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1 || true)"
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return 1
  fi
  total="$(echo "$line" | sed -E 's/.* out of ([0-9]+).*/\1/')"
  bad="$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')"
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  [ "$rc" = 0 ] && [ "$bad" = 0 ]
}

"$root/scripts/build.sh" "$root/build"

# The sanitizer and fuzz builds compile behind the normal tests, at a lower priority: the tests' last
# minutes are a few long plays alone, which leave most cores to the compiler.
(
  if [ "${SKIP_SANITIZE:-0}" != "1" ]; then
    nice "$root/scripts/build.sh" "$root/build-asan" -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF \
      -DCMAKE_BUILD_TYPE=Debug || exit 1
  fi
  if [ "${SKIP_FUZZ:-0}" != "1" ]; then FUZZ_BUILD_ONLY=1 nice "$root/scripts/fuzz.sh" || exit 1; fi
) >"$later_log" 2>&1 &
later=$!

run_ctest "$root/build" || status=1

if ! wait "$later"; then
  cat "$later_log"
  echo "the sanitizer or fuzz build failed" >&2
  failed=$((failed + 1))
  echo "total: $passed passed, $failed failed"
  exit 1
fi

if [ "${SKIP_SANITIZE:-0}" != "1" ]; then
  run_ctest "$root/build-asan" ASAN_OPTIONS=detect_leaks=1 || status=1
fi

# The parsers of outside input under libFuzzer, a few seconds each (scripts/fuzz.sh 600 for a long run).
if [ "${SKIP_FUZZ:-0}" != "1" ]; then
  rc=0
  "$root/scripts/fuzz.sh" 5 2>&1 | tee "$log" || rc=1
  ok="$(grep -c '^fuzz: .* ok,' "$log" || true)"
  bad="$(grep -c '^fuzz: .* FAILED' "$log" || true)"
  passed=$((passed + ok))
  failed=$((failed + bad))
  if [ "$rc" != 0 ] || [ "$bad" != 0 ] || [ "$ok" = 0 ]; then status=1; fi
fi

echo "total: $passed passed, $failed failed"
exit $status
