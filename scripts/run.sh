#!/usr/bin/env bash
# Sets everything up, builds the simulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

extra=()
[[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && extra=(xvfb xauth)
scripts/setup.sh "${extra[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target orvik

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec build/release/src/app/orvik
fi
echo "No display found: starting the simulator on a virtual X display."
exec xvfb-run -a build/release/src/app/orvik
