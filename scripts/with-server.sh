#!/usr/bin/env bash
# Runs a command against the loopback game server: serves a copy of the demo server folder (build/server,
# or SERVER_FOLDER) on a free port of 127.0.0.1, points GAME_SERVER_ROOT at it, runs the command and stops
# the server. scripts/with-server.sh build/app/battlegame --headless ...
# The server deletes a gift once the game has taken it, as the real one does; serving a copy keeps the
# build's folder whole for the next run and for the tests that copy it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${SERVER_FOLDER:-build/server}"
if [ ! -d "$folder" ]; then
  echo "No server folder at $folder (scripts/run-game.sh --server makes build/server)" >&2
  exit 1
fi
portfile="$(mktemp)"
served="$(mktemp -d)"
cp -r "$folder/." "$served"
python3 "$root/tools/gameserver/gameserver.py" --root "$served" --port 0 >"$portfile" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; rm -f "$portfile"; rm -rf "$served"' EXIT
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
echo "Game server: $GAME_SERVER_ROOT (a copy of $folder)"
status=0
"$@" || status=$?
exit "$status"
