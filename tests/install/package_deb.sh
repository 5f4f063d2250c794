#!/usr/bin/env bash
# cpack -G DEB makes a package whose control data names the libraries' packages (shlibdeps) and the
# fonts, whose desktop files validate and whose executable holds no path of this machine.
#   package_deb.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/riffbreak_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-noto-core fonts-noto-cjk libsdl2-2.0-0 libsdl2-ttf-2.0-0 libbox2d; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not the project's $version"

dpkg-deb -x "$deb" "$work/root"
exe="$work/root/usr/games/riffbreak"
[ -x "$exe" ] || fail "no /usr/games/riffbreak"
# (A sanitizer build's reports name its source files: RB_SANITIZED_BUILD=1 skips this.)
if [ "${RB_SANITIZED_BUILD:-0}" != 1 ]; then
    for tree in "$source" "$build"; do
        if grep -qaF "$tree" "$exe"; then fail "the executable holds the path $tree"; fi
    done
fi
desktop-file-validate "$work"/root/usr/share/applications/*.desktop || fail "desktop entry"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "AppStream metadata"
[ -f "$work/root/usr/share/games/riffbreak/Table/level.json" ] || fail "no data"
echo "package ok: $(basename "$deb")"
