#!/usr/bin/env bash
# Plays the first battle headless from an empty save folder by the taps of scripts/first-battle.txt with a
# fixed seed, and ends with one line: "stage 1 won at frame N" (or lost) and where the screenshots are.
# scripts/play-first-battle.sh [BUILD_DIR [OUT_DIR]]: the program and package of BUILD_DIR (default build),
# the save folder and screenshots under OUT_DIR (default BUILD_DIR), both emptied first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build}"
save="$out/first-start"
shots="$out/screenshots"
rm -rf "$save" "$shots"
mkdir -p "$save" "$shots"
rc=0
"$build/app/battlegame" --headless --package "$build/package" --save "$save" --seed "${SEED:-7}" \
  --script "$root/scripts/first-battle.txt" --frames 20000 \
  --screenshot-every 300 --screenshot-dir "$shots" || rc=$?
count="$(find "$shots" -name 'frame_*.png' | wc -l)"
result="$(sed -n 's/.*script: line [0-9]* saw "battle \(won\|lost\): stage \([0-9]*\).*at frame \([0-9]*\)$/stage \2 \1 at frame \3/p' \
  "$save/battlegame.log" | head -1)"
if [ "$rc" != 0 ] || [ -z "$result" ]; then
  echo "the first battle did not reach its result (exit $rc); log: $save/battlegame.log" >&2
  exit 1
fi
echo "$result; $count screenshots in $shots"
