#!/usr/bin/env bash
# Set up, build and run every test: the normal build, then the sanitizer build (ASan + UBSan).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
status=0

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs") || status=1

if [ "${SKIP_SANITIZE:-0}" != "1" ]; then
  "$root/scripts/build.sh" "$root/build-asan" -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  (cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs") || status=1
fi

# The parsers of outside input under libFuzzer, a few seconds each (scripts/fuzz.sh 600 for a long run).
if [ "${SKIP_FUZZ:-0}" != "1" ]; then
  "$root/scripts/fuzz.sh" 5 || status=1
fi

exit $status
