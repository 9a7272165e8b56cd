#!/usr/bin/env bash
# Plays a new player's first hour headless from an empty save folder for a person to look at, as the test
# PlayThrough plays it, with a fixed seed and a screenshot every 600 frames: the steps of
# tests/app/data/play-through.txt (stages 1 to 3), then on the same save against
# the loopback server those of play-through-later.txt (the daily reward, a quest, stages 4 and 5) and each
# further stage from the lobby's BATTLE with the same taps, up to STAGES (default 6: these taps lose stage 7); a lost battle ends the run.
# scripts/play-through.sh [BUILD_DIR [OUT_DIR [STAGES]]]: the program and package of BUILD_DIR (default
# build), the save folder, the scripts and the screenshots under OUT_DIR (default BUILD_DIR/play-through-run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/play-through-run}"
stages="${3:-6}"
save="$out/save"
shots="$out/screenshots"
steps="$out/later-steps.txt"
rm -rf "$save" "$shots" "$out/server" "$out/campaign.log" "$out/later.log" "$out/lobby.log"
mkdir -p "$save" "$shots/campaign" "$shots/later"
cp -r "$build/server" "$out/server"

# The later visit's steps up to its closing wait, then one block per further stage: from the result screen
# before it back to the lobby's BATTLE, then the battle: base levels alone for 900 frames, then in turn the
# base level, every hero of the deck and the base's attack skills (1085,565, and 990,600, clear of the
# lifting base's move button at 1030,575), which the enemy's pushes from stage 7 on need. The result screens of stages 7, 8 and 9 point at the pause
# button (35,35) and wait, as stage 4's does: the tap opens the heroes (the boosters after stage 8) over
# the paused screen, and the close (20,43) and RESUME (728,355) return to it.
sed '/^wait@/,$d' "$root/tests/app/data/play-through-later.txt" > "$steps"
deck="210,575 309,575"
pointer() {
  printf 'touch 35,35@%s\ntouch 20,43@+100\ntouch 728,355@+100\n' "$1" >> "$steps"
}
for ((s = 6; s <= stages; ++s)); do
  case $((s - 1)) in
  6 | 8)
    # A new hero's card (hero 13, then 14) once it is drawn: its GET opens the hero window on the hero over
    # the paused result screen; the buy (580,440) shows the event offer, its second answer (BUY, 465,405) closes it and a
    # second buy pays the gems and puts the hero into the next deck slot; the close (20,43) ends the pause.
    cat >> "$steps" <<STEPS
# Stage $((s - 1))'s new hero bought, then the result screen's LOBBY.
touch 398,485@+700
touch 580,440@+150
touch 465,405@+40
touch 580,440@+40
touch 20,43@"purchase: id "+60
STEPS
    if ((s - 1 == 8)); then pointer +100; fi
    echo 'touch 438,525@+100' >> "$steps"
    deck="$deck $((210 + 99 * $(wc -w <<< "$deck"))),575"
    ;;
  7)
    # A first clear after a stage count that is a multiple of three offers the main menu in the lobby
    # button's place: it leads to the lobby, which opens one of its windows by itself (the labs, the
    # boosters or, most often, the heroes; each closes at 20,43, a spot the lobby leaves empty).
    cat >> "$steps" <<STEPS
# Stage 7's result screen's pointer, its main menu, and the window the lobby opens by itself closed.
STEPS
    pointer '"battle result: the buttons take input"+60'
    cat >> "$steps" <<STEPS
touch 438,525@+100
touch 20,43@+400 every 60 for 240
STEPS
    ;;
  9)
    # From the ninth battle on the result screen asks for a review: NO (418,450) declines it, and the
    # screen's LOBBY goes on.
    cat >> "$steps" <<STEPS
# Stage 9's result screen: the pointer, the review question declined, then LOBBY.
STEPS
    pointer '"battle result: the buttons take input"+60'
    cat >> "$steps" <<STEPS
touch 418,450@+100 every 20 for 100
touch 438,525@+30
STEPS
    ;;
  *)
    cat >> "$steps" <<STEPS
# Stage $((s - 1))'s result screen's LOBBY.
touch 438,525@"battle result: the buttons take input"+30
STEPS
    ;;
  esac
  cat >> "$steps" <<STEPS
# Stage $s from the lobby's BATTLE.
touch 980,570@+300
touch 80,565@"battle start: music"+100 every 30 for 900
touch 80,565 $deck 1085,565 990,600@+20 every 20 until "battle won: stage $s,"|"battle lost"
STEPS
done
printf 'wait@+330\nend@+1\n' >> "$steps"

opts=(--headless --package "$build/package" --save "$save" --seed "${SEED:-7}" --frames 400000 --screenshot-every 600)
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
cp "$save/battlegame.log" "$out/later.log"

# The lobby as the save left it, every text it draws logged: its campaign stage, gold and gems.
"$build/app/battlegame" --headless --package "$build/package" --save "$save" --seed "${SEED:-7}" --log-level debug \
  --trace-draws --touch 568,320@41 --frames 300 >/dev/null 2>&1 || true
cp "$save/battlegame.log" "$out/lobby.log"
# The end checks: every stage started and won once, no error line, each result screen's grant following on
# the one before with only the logged purchases, daily rewards, quests and gifts between them, and the
# lobby showing the next stage and the gold and gems the last grant left.
if ! python3 - "$stages" "$out/campaign.log" "$out/later.log" "$out/lobby.log" <<'PY'
import re
import sys

stages = int(sys.argv[1])
lines = []
for path in sys.argv[2:4]:
    with open(path, errors="replace") as f:
        lines += [l for l in f.read().splitlines() if " script: " not in l]
with open(sys.argv[4], errors="replace") as f:
    lobby = f.read()
faults = []
for s in range(1, stages + 1):
    started = sum(f"battle start: set-up done (mode 0, stage type 0): stage {s}," in l for l in lines)
    won = sum(f"battle won: stage {s}, mode 0" in l for l in lines)
    if started != 1 or won != 1:
        faults.append(f"stage {s} started {started} and won {won} times")
faults += [f"error line: {l.strip()}" for l in lines if re.match(r"\s*[\d.]+ E ", l)][:5]
n = r"(-?\d+)"
gold = gems = None
for l in lines:
    if m := re.search(rf"battle reward: gold \+{n}, gems \+{n} \(gold {n} -> {n}, gems {n} -> {n}\)", l):
        g, m2, gb, ga, mb, ma = map(int, m.groups())
        if gold is not None and (gb, mb) != (gold, gems):
            faults.append(f"a grant found gold {gb}, gems {mb} where the log leaves {gold}, {gems}: {l.strip()}")
        if (ga, ma) != (gb + g, mb + m2):
            faults.append(f"a grant does not add up: {l.strip()}")
        gold, gems = ga, ma
    elif gold is None:
        continue
    elif m := re.search(rf"purchase: id {n}, page {n}, gold -{n}, gems -{n}", l):
        gold -= int(m[3])
        gems -= int(m[4])
    elif m := re.search(rf"SetGameVideoDaily, {n}, {n}, {n}", l):
        if m[2] == "0":
            gold += int(m[3])
        elif m[2] == "1":
            gems += int(m[3])
    elif m := re.search(rf"ClaimGameMenuQuest, {n}, {n}, {n}, {n}", l):
        gold += int(m[3])
        gems += int(m[4])
    elif m := re.search(rf"ReceiveAll: gold \+{n}, gems \+{n}", l):
        gold += int(m[1])
        gems += int(m[2])
def drawn(where):
    found = re.findall(rf'draw text: font -?\d+ at {where} size \d+ "([^"]*)"', lobby)
    return found[-1].replace(",", "") if found else None
shown = {"stage": drawn("930,505"), "gold": drawn("800,35"), "gems": drawn("1030,35")}
if shown["stage"] != f"STAGE {stages + 1}":
    faults.append(f"the lobby shows {shown['stage']!r}, not STAGE {stages + 1}")
if gold is None:
    faults.append("no result screen logged its grant")
elif (shown["gold"], shown["gems"]) != (str(gold), str(gems)):
    faults.append(f"the lobby shows gold {shown['gold']}, gems {shown['gems']}; the logged grants leave {gold}, {gems}")
for f in faults:
    print("play-through check: " + f, file=sys.stderr)
if not faults:
    print(f"checked: stages 1 to {stages} won once each, no error line, the lobby at {shown['stage']} with gold "
          f"{gold} and gems {gems} as the logged grants leave them")
sys.exit(1 if faults else 0)
PY
then
  echo "the play-through's end checks failed; logs in $out; $count screenshots in $shots" >&2
  exit 1
fi
echo "$count screenshots in $shots"
