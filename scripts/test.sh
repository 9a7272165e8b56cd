#!/usr/bin/env bash
# Set up, build and run every test: the normal build, the sanitizer build (ASan + UBSan) and the fuzz
# targets briefly (the last two compile while the normal tests run, and the sanitizer tests run beside
# them). Ends with one line that adds up every test run: "total: N passed, N failed".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
# The three builds take about 3.5 GB; a full disk shows up here first.
df -h "$root" | tail -1 | awk '{print "disk: " $4 " free of " $2}'
jobs="$(nproc)"
status=0
passed=0
failed=0
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Runs ctest in a build folder: run_ctest DIR [VAR=VALUE ...] [-- CTEST_OPTIONS ...].
run_ctest() {
  local dir="$1"
  shift
  local vars=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    vars+=("$1")
    shift
  done
  if [ $# -gt 0 ]; then shift; fi
  (cd "$dir" && env ${vars[@]+"${vars[@]}"} ctest --output-on-failure -j "$jobs" ${CTEST_EXTRA:-} "$@" 2>&1)
}

# Adds the counts of a ctest run's output ("N% tests passed, F tests failed out of T"); a run that ended
# without them counts as one failure.
count_ctest() {
  local line total bad
  line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$1" | tail -1 || true)"
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return 1
  fi
  total="$(echo "$line" | sed -E 's/.* out of ([0-9]+).*/\1/')"
  bad="$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')"
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  [ "$bad" = 0 ]
}

# Repeats, at the very end, which tests failed in each run: a log's tail then names them.
list_failures() {
  local log
  for log in "$tmp"/normal.log "$tmp"/play.log "$tmp"/sanitized.log; do
    [ -f "$log" ] || continue
    sed -n '/^The following tests FAILED:/,/^[^[:space:]]/p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' |
      sed "s|^[[:space:]]*|failed in $(basename "$log" .log): |" || true
  done
  if [ -f "$tmp/fuzz.log" ]; then grep '^fuzz: .* FAILED' "$tmp/fuzz.log" || true; fi
}

"$root/scripts/build.sh" "$root/build"

# The normal tests run in the background while the sanitizer and fuzz builds compile at a lower
# priority: the tests' last minutes are a few long plays alone, which leave most cores to the compiler.
(run_ctest "$root/build" | tee "$tmp/normal.log") &
normal=$!

# The sanitizer build's tests start as soon as it is built, beside the normal tests: its play of the
# first stages at once, the others at a lower priority, so that they fill the cores the normal tests'
# long plays leave idle without slowing them. Its libraries are optimised a little (-O1, line tables
# only): the checks stay, and its tests take about half the time they take unoptimised.
built=1
play=""
sanitized=""
play_test='^PlayThrough\.FirstStages$'
# Whole battles this build would only play again: stage 1 as its own play of the first stages plays it,
# and the seeded replays, whose point (the same frames twice) the normal build checks.
repeats='^(Stage1Play\.(WinsToTheResultScreen|TimedEventsActAtTheirFrames)|DesktopFirstBattlesTest\.ANewcomerWhoFollowsTheBubblesWinsStageOne|DesktopScript\.ASeededBattleReplaysFrameForFrame|(AutoBattleTest|Mode6BattleTest)\.TwoSeededRuns[A-Za-z]*)$'
if [ "${SKIP_SANITIZE:-0}" != "1" ]; then
  if nice "$root/scripts/build.sh" "$root/build-asan" -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" >"$tmp/later.log" 2>&1; then
    # The tests are listed once before the two runs start: each would otherwise list them itself, into
    # the same files, and the second run would count some twice.
    (cd "$root/build-asan" && ctest -N >/dev/null)
    (run_ctest "$root/build-asan" ASAN_OPTIONS=detect_leaks=1 -- -R "$play_test" >"$tmp/play.log") &
    play=$!
    (
      renice -n 5 -p "$BASHPID" >/dev/null || true
      run_ctest "$root/build-asan" ASAN_OPTIONS=detect_leaks=1 -- -E "$play_test|$repeats" >"$tmp/sanitized.log"
    ) &
    sanitized=$!
  else
    built=0
  fi
fi
if [ "$built" = 1 ] && [ "${SKIP_FUZZ:-0}" != "1" ]; then
  FUZZ_BUILD_ONLY=1 nice "$root/scripts/fuzz.sh" >>"$tmp/later.log" 2>&1 || built=0
fi

wait "$normal" || status=1
count_ctest "$tmp/normal.log" || status=1

# The play's output and counts once it has ended.
end_play() {
  [ -n "$play" ] || return 0
  local rc=0
  wait "$play" || rc=1
  play=""
  cat "$tmp/play.log"
  count_ctest "$tmp/play.log" || rc=1
  return $rc
}

if [ "$built" != 1 ]; then
  cat "$tmp/later.log"
  echo "the sanitizer or fuzz build failed" >&2
  failed=$((failed + 1))
  if [ -n "$sanitized" ]; then wait "$sanitized" || true; fi
  end_play || true
  list_failures
  echo "total: $passed passed, $failed failed"
  exit 1
fi

# The parsers of outside input under libFuzzer, a few seconds each (scripts/fuzz.sh 600 for a long run).
if [ "${SKIP_FUZZ:-0}" != "1" ]; then
  rc=0
  "$root/scripts/fuzz.sh" 5 2>&1 | tee "$tmp/fuzz.log" || rc=1
  ok="$(grep -c '^fuzz: .* ok,' "$tmp/fuzz.log" || true)"
  bad="$(grep -c '^fuzz: .* FAILED' "$tmp/fuzz.log" || true)"
  passed=$((passed + ok))
  failed=$((failed + bad))
  if [ "$rc" != 0 ] || [ "$bad" != 0 ] || [ "$ok" = 0 ]; then status=1; fi
fi

if [ -n "$sanitized" ]; then
  wait "$sanitized" || status=1
  cat "$tmp/sanitized.log"
  count_ctest "$tmp/sanitized.log" || status=1
fi

end_play || status=1
list_failures
echo "total: $passed passed, $failed failed"
exit $status
