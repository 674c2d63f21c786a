#!/usr/bin/env bash
# Builds the Debian package of the release build and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh dpkg-dev lintian
cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/orvik_*.deb
(cd build/release && cpack -G DEB)
lintian --fail-on error build/release/orvik_*.deb
echo "Package: $(ls build/release/orvik_*.deb)"
