#!/usr/bin/env bash
# Sets everything up, builds the simulator with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release
cmake --build --preset release
ctest --preset release
