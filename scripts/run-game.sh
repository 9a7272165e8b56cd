#!/usr/bin/env bash
# Set up, build, make the demo package and run the game. Extra arguments go to the program.
# With a display it opens a window; without one it runs headless for 300 frames and leaves
# screenshots in build/screenshots.
# --server (first argument): serve the demo server folder (build/server) with the loopback game
# server on a free port for the run, and point GAME_SERVER_ROOT at it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
serve=0
if [ "${1:-}" = "--server" ]; then
  serve=1
  shift
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
args=(--package "$root/build/package" --save "$root/build/save")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  args+=(--headless --frames 300 --touch 568,320@40 --screenshot-every 60 --screenshot-dir "$root/build/screenshots")
  echo "No display: running headless; screenshots go to build/screenshots"
fi
if [ "$serve" = 1 ]; then
  portfile="$(mktemp)"
  python3 "$root/tools/gameserver/gameserver.py" --root "$root/build/server" --port 0 >"$portfile" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null; rm -f "$portfile"' EXIT
  for _ in $(seq 100); do
    grep -q '^PORT ' "$portfile" && break
    sleep 0.1
  done
  port="$(sed -n 's/^PORT //p' "$portfile")"
  if [ -z "$port" ]; then
    echo "The loopback game server did not start" >&2
    exit 1
  fi
  export GAME_SERVER_ROOT="http://127.0.0.1:$port/"
  echo "Game server: $GAME_SERVER_ROOT (folder build/server)"
  status=0
  "$root/build/app/battlegame" "${args[@]}" "$@" || status=$?
  exit "$status"
fi
exec "$root/build/app/battlegame" "${args[@]}" "$@"
