#!/usr/bin/env bash
# Window start-up benchmark on the offscreen platform and on a real X server: Xvfb, started for the
# run inside a session bus of its own, so that neither is left behind. Arguments after the build
# directory go to the benchmark, e.g. --benchmark_filter=Console.
set -euo pipefail
build=${1:-build/release}
shift || true
exec dbus-run-session -- xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$build/bench/orvik_bench" --benchmark_filter='^Startup/' "$@"
