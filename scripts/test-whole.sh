#!/usr/bin/env bash
# Runs every test program whole, each in one process with its tests shuffled, as a check that no test
# leans on another's leftovers or on a process of its own (ctest gives each test one).
#   scripts/test-whole.sh [SEED] [BUILD_DIR]     SEED 0 picks one from the clock; JOBS=N programs at once
# A program still running after WHOLE_TIMEOUT seconds (10800: test_app with its play-through takes about
# 40 minutes on a busy machine) counts as failed. Ends with "whole: N passed, N failed", counting programs;
# the log of each goes to BUILD_DIR/whole/.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seed="${1:-0}"
build="$(cd "${2:-$root/build}" && pwd)"
jobs="${JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1
logs="$build/whole"
mkdir -p "$logs"
echo "whole: seed $seed, $jobs at once, logs in $logs"

# The programs run where ctest runs them.
run_one() {
  local exe="$1" seed="$2" logs="$3"
  local name
  name="$(basename "$exe")"
  # A KILL a minute after the TERM: the window layer takes TERM as a quit event, which a hung test never reads.
  if (cd "$(dirname "$exe")" && timeout -k 60 "${WHOLE_TIMEOUT:-10800}" "$exe" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1) \
      >"$logs/$name.log" 2>&1; then
    echo "ok     $name"
  else
    echo "FAILED $name (see $logs/$name.log)"
  fi
}
export -f run_one

# The longest first, so the slow programs do not end the run alone.
mapfile -t programs < <(find "$build/tests" -maxdepth 1 -type f -name 'test_*' -perm -u+x -printf '%s %p\n' |
  sort -rn | cut -d' ' -f2)
if [ "${#programs[@]}" = 0 ]; then
  echo "whole: no test programs in $build/tests"
  exit 1
fi
results="$(printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$seed" "$logs")"
echo "$results" | sort
ok="$(echo "$results" | grep -c '^ok' || true)"
bad="$(echo "$results" | grep -c '^FAILED' || true)"
echo "whole: $ok passed, $bad failed"
[ "$bad" = 0 ]
