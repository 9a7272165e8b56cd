#!/usr/bin/env bash
# Plays a new player's first hour headless from an empty save folder for a person to look at, as the test
# PlayThrough plays it, with a fixed seed and a screenshot every 600 frames: the steps of
# tests/app/data/play-through.txt (stages 1 to 3), then on the same save against
# the loopback server those of play-through-later.txt (the daily reward, a quest, stages 4 and 5) and each
# further stage from the lobby's BATTLE with the same taps, up to STAGES (default 10); a lost battle ends the run.
# scripts/play-through.sh [BUILD_DIR [OUT_DIR [STAGES]]]: the program and package of BUILD_DIR (default
# build), the save folder, the scripts and the screenshots under OUT_DIR (default BUILD_DIR/play-through-run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/play-through-run}"
stages="${3:-10}"
save="$out/save"
shots="$out/screenshots"
steps="$out/later-steps.txt"
rm -rf "$save" "$shots" "$out/server" "$out/campaign.log"
mkdir -p "$save" "$shots/campaign" "$shots/later"
cp -r "$build/server" "$out/server"

# The later visit's steps up to its closing wait, then one block per further stage.
sed '/^wait@/,$d' "$root/tests/app/data/play-through-later.txt" > "$steps"
# Stages 6, 8 and 10 show a new hero's card on their result screen once it is drawn: its GET opens the
# hero window over the paused screen; its close (20,43) and the pause menu's RESUME lead back to LOBBY.
for ((s = 6; s <= stages; ++s)); do
  if [ $((s - 1)) = 6 ] || [ $((s - 1)) = 8 ]; then
    printf 'touch 398,485@+700\ntouch 20,43@+150\ntouch 728,355@+100\n' >> "$steps"
  fi
  cat >> "$steps" <<STEPS
# Stage $s from the lobby's BATTLE, after the result screen's LOBBY.
touch 438,525@+330
touch 980,570@+300
touch 80,565@"battle start: music"+100 every 30 for 900
touch 80,565 210,575 309,575@+20 every 20 until "battle won: stage $s,"|"battle lost"
STEPS
done
printf 'wait@+330\nend@+1\n' >> "$steps"

opts=(--headless --package "$build/package" --save "$save" --seed "${SEED:-7}" --frames 200000 --screenshot-every 600)
# Runs a command whose game writes $save/battlegame.log; a lost battle ends it (the steps after it would
# wait for screens that never come): the program, or the one it runs, is stopped and rc set to 5.
rc=0
play() {
  "$@" &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if grep -q 'battle lost: ' "$save/battlegame.log" 2>/dev/null; then
      pkill -TERM -P "$pid" -x battlegame 2>/dev/null || kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null || true
      rc=5
      return
    fi
    sleep 2
  done
  wait "$pid" || rc=$?
  # A loss in the last seconds, or one the steps go past (a step waits for "battle lost" too), ends the run.
  if grep -q 'battle lost: ' "$save/battlegame.log" 2>/dev/null; then rc=5; fi
}
play "$build/app/battlegame" "${opts[@]}" --script "$root/tests/app/data/play-through.txt" --screenshot-dir "$shots/campaign"
# The later run starts a new log: the campaign's is kept beside it.
cp "$save/battlegame.log" "$out/campaign.log" 2>/dev/null || true
if [ "$rc" = 0 ]; then
  SERVER_FOLDER="$out/server" play "$root/scripts/with-server.sh" "$build/app/battlegame" "${opts[@]}" --wait-replies \
    --script "$steps" --screenshot-dir "$shots/later"
fi
count="$(find "$shots" -name 'frame_*.png' | wc -l)"
grep -ho 'battle \(won\|lost\): stage [0-9]*' "$out/campaign.log" "$save/battlegame.log" | uniq || true
if [ "$rc" = 5 ]; then
  echo "the play-through lost a battle; log: $save/battlegame.log; $count screenshots in $shots" >&2
  exit 1
elif [ "$rc" != 0 ]; then
  echo "the play-through stopped (exit $rc); log: $save/battlegame.log; $count screenshots in $shots" >&2
  exit 1
fi
echo "$count screenshots in $shots"
