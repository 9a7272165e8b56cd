#!/usr/bin/env bash
# Plays the campaign headless from an empty save folder for a person to look at: the steps of
# tests/app/data/play-through.txt (stages 1 to 3), then each further stage from the lobby's BATTLE with the
# same taps, up to STAGES (default 10), with a fixed seed and a screenshot every 600 frames.
# scripts/play-through.sh [BUILD_DIR [OUT_DIR [STAGES]]]: the program and package of BUILD_DIR (default
# build), the save folder, the script and the screenshots under OUT_DIR (default BUILD_DIR/play-through).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/play-through}"
stages="${3:-10}"
save="$out/save"
shots="$out/screenshots"
steps="$out/steps.txt"
rm -rf "$save" "$shots"
mkdir -p "$save" "$shots"
# The test's steps up to its closing wait, then one block per further stage.
sed '/^wait@/,$d' "$root/tests/app/data/play-through.txt" > "$steps"
for ((s = 4; s <= stages; ++s)); do
  cat >> "$steps" <<STEPS
# Stage $s from the lobby's BATTLE, then back to the lobby.
touch 980,570@+300
touch 210,575@"battle start: music"+100 every 45 for 300
touch 80,565@+45 every 45 for 300
touch 210,575@+45 every 45 for 900
touch 80,565@+45 every 45 for 300
touch 210,575@+45 every 45 until "battle won: stage $s,"|"battle lost"
touch 438,525@+330
STEPS
done
printf 'wait@+300\nend@+1\n' >> "$steps"
rc=0
"$build/app/battlegame" --headless --package "$build/package" --save "$save" --seed "${SEED:-7}" \
  --script "$steps" --frames 200000 --screenshot-every 600 --screenshot-dir "$shots" || rc=$?
count="$(find "$shots" -name 'frame_*.png' | wc -l)"
grep -o 'battle \(won\|lost\): stage [0-9]*' "$save/battlegame.log" || true
if [ "$rc" != 0 ]; then
  echo "the play-through stopped (exit $rc); log: $save/battlegame.log; $count screenshots in $shots" >&2
  exit 1
fi
echo "$count screenshots in $shots"
