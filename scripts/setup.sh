#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need; run as root.
# Only missing packages are fetched, so a second run costs nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev fonts-dejavu-core nlohmann-json3-dev poppler-utils libcli11-dev librsvg2-bin
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth dbus-daemon valgrind
    desktop-file-utils appstream man-db file
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
