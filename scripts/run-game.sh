#!/usr/bin/env bash
# Set up, build the program, the demo package and the demo server folder, and run the game. Extra
# arguments go to the program. With a display it opens a window; without one (and without arguments)
# it plays the first battle headless from an empty save folder (scripts/play-first-battle.sh) and
# ends with "stage 1 won at frame N" and where the screenshots are.
# --server (first argument): the same against the loopback game server over build/server
# (scripts/with-server.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
serve=0
if [ "${1:-}" = "--server" ]; then
  serve=1
  shift
fi
"$root/scripts/setup.sh"
# Only what the run needs; scripts/test.sh builds everything.
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target battlegame demo_package demo_server
args=(--package "$root/build/package" --save "$root/build/save")
play=0
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  echo "No display: playing the first battle headless"
  play=1
fi
if [ "$serve" = 1 ]; then
  export SERVER_FOLDER="$root/build/server"
  if [ "$play" = 1 ]; then
    exec "$root/scripts/with-server.sh" "$root/scripts/play-first-battle.sh" "$root/build"
  fi
  exec "$root/scripts/with-server.sh" "$root/build/app/battlegame" "${args[@]}" "$@"
fi
if [ "$play" = 1 ]; then
  exec "$root/scripts/play-first-battle.sh" "$root/build"
fi
exec "$root/build/app/battlegame" "${args[@]}" "$@"
