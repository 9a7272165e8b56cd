#!/usr/bin/env bash
# Runs a command against the loopback game server: serves the demo server folder (build/server, or
# SERVER_FOLDER) on a free port of 127.0.0.1, points GAME_SERVER_ROOT at it, runs the command and stops
# the server. scripts/with-server.sh build/app/battlegame --headless ...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${SERVER_FOLDER:-build/server}"
portfile="$(mktemp)"
python3 "$root/tools/gameserver/gameserver.py" --root "$folder" --port 0 >"$portfile" &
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
echo "Game server: $GAME_SERVER_ROOT (folder $folder)"
status=0
"$@" || status=$?
exit "$status"
