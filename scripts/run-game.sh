#!/usr/bin/env bash
# Set up, build, make the demo package and run the game. Extra arguments go to the program.
# With a display it opens a window; without one it runs headless for 300 frames and leaves
# screenshots in build/screenshots.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
args=(--package "$root/build/package" --save "$root/build/save")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  args+=(--headless --frames 300 --touch 568,320@40 --screenshot-every 60 --screenshot-dir "$root/build/screenshots")
  echo "No display: running headless; screenshots go to build/screenshots"
fi
exec "$root/build/app/battlegame" "${args[@]}" "$@"
