#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, folder build-fuzz) and runs each for a fixed time:
#   scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]
# Exits non-zero when any target finds a crash, leak, sanitizer report, hang or memory blow-up; the
# input that did it is kept in build-fuzz/fuzz/artifacts/ (replay: build-fuzz/tests/fuzz/TARGET FILE).
# FUZZ_JOBS targets run at once (default 8); the corpus each target grows stays in build-fuzz/fuzz/corpus/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
shift || true
dir="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${FUZZ_JOBS:-8}"

CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF \
  -DGAME_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target fuzz --parallel "$(nproc)"
# FUZZ_BUILD_ONLY=1: build the targets and stop (the test command builds them behind the normal tests).
if [ "${FUZZ_BUILD_ONLY:-0}" = "1" ]; then exit 0; fi

# The targets write their inputs to files; a memory file system keeps that (and the save records'
# syncs) cheap.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}" # one rasteriser thread, as the sanitizer test runs
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

out="$dir/fuzz"
mkdir -p "$out/logs" "$out/artifacts"
declare -A maxLen
order=()
while read -r name len; do
  [ -n "$name" ] || continue
  maxLen[$name]=$len
  order+=("$name")
done <"$out/targets.txt"
if [ $# -gt 0 ]; then order=("$@"); fi

run_one() {
  local name="$1"
  local len="${maxLen[$name]:?unknown fuzz target $name}"
  mkdir -p "$out/corpus/$name"
  rm -f "$out/logs/$name.rc"
  local rc=0
  # close_fd_mask=3 drops the readers' own log lines; libFuzzer and the sanitizers still report.
  # The hang limit leaves room for the first-frames target, which draws on one rasteriser thread.
  "$dir/tests/fuzz/$name" -max_total_time="$seconds" -max_len="$len" -rss_limit_mb=2048 -timeout=30 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$out/artifacts/$name-" \
    "$out/corpus/$name" "$out/seeds/$name" >"$out/logs/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$out/logs/$name.rc"
}

for name in "${order[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" &
done
wait

status=0
for name in "${order[@]}"; do
  rc="$(cat "$out/logs/$name.rc" 2>/dev/null || echo missing)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$name.log" | tail -1)"
  if [ "$rc" = 0 ]; then
    echo "fuzz: $name ok, ${runs:-?} inputs in ${seconds}s"
  else
    status=1
    echo "fuzz: $name FAILED (exit $rc), log $out/logs/$name.log" >&2
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)" "$out/logs/$name.log" \
      | head -n 8 >&2 || true
  fi
done
exit $status
