#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what the installation holds: both programs
# running from there, the desktop entry and metainfo passing their validators, the icon in both
# forms, readable manual pages and a sound case library.
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.orvik.Orvik
for file in bin/orvik bin/orvik-db \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
    share/man/man1/orvik.1.gz share/man/man1/orvik-db.1.gz \
    share/doc/orvik/changelog.gz share/doc/orvik/copyright share/orvik/OrvikCases.dat; do
    [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
[[ -x "$prefix/bin/orvik" && -x "$prefix/bin/orvik-db" ]] || fail "the programs are not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names another version"

file -b "$prefix/share/icons/hicolor/256x256/apps/$id.png" | grep -q "PNG image data, 256 x 256" ||
    fail "the PNG icon is not 256 x 256"
for page in orvik orvik-db; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "manual page $page: $warnings"
done

# Both programs run from the prefix; neither needs a display to say what it is.
[[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/orvik" --version)" == "orvik $version" ]] ||
    fail "orvik --version"
[[ "$("$prefix/bin/orvik-db" --version)" == "orvik-db $version" ]] || fail "orvik-db --version"
"$prefix/bin/orvik-db" verify "$prefix/share/orvik/OrvikCases.dat" >/dev/null ||
    fail "the case library is not sound"
echo "installation in $prefix is complete"
