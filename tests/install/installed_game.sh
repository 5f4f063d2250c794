#!/usr/bin/env bash
# The installed game stands on its own: cmake --install into a DESTDIR, the prefix moved elsewhere,
# the source and build trees hidden (mounted over with empty folders in a private mount namespace
# where the machine allows one), then the moved copy runs headless for 600 frames from the start
# and at level 50, and must find every picture and sound. Also checks what desktops read: the
# desktop entry, the AppStream metadata, the icons and the manual page.
#   installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr --strip >/dev/null
mv "$work/stage" "$work/moved"
prefix="$work/moved/usr"
exe="$prefix/games/riffbreak"
data="$prefix/share/games/riffbreak"
[ -x "$exe" ] || fail "no executable at games/riffbreak"

# Nothing of this machine's trees is compiled in.
# (A sanitizer build's reports name its source files: RB_SANITIZED_BUILD=1 skips this.)
if [ "${RB_SANITIZED_BUILD:-0}" != 1 ]; then
    for tree in "$source" "$build"; do
        if grep -qaF "$tree" "$exe"; then fail "the executable holds the path $tree"; fi
    done
fi

# Every checked-in resource and every generated sprite and sound is installed.
for tree in "$source/resources" "$build/generated"; do
    missing=$(cd "$tree" && find . -type f | while read -r f; do [ -f "$data/$f" ] || echo "$f"; done | head -5)
    [ -z "$missing" ] || fail "not installed from $tree: $missing"
done

id=$(basename "$prefix"/share/applications/*.desktop .desktop)
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
grep -q '^Categories=Game;ArcadeGame;$' "$prefix/share/applications/$id.desktop" || fail "desktop categories"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
for size in 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no $size px icon"
    # The PNG header's width and height.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "the $size px icon is $dims"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
zcat "$prefix/share/man/man6/riffbreak.6.gz" | grep -q '^\.TH RIFFBREAK 6' || fail "manual page"

# Runs the moved copy; the trees stay hidden where a private mount namespace is allowed.
run_hidden() {
    # The build folder first: it may lie inside the source tree.
    local script='mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"'
    if unshare -m true 2>/dev/null; then
        unshare -m sh -c "$script" sh "$build" "$source" "$@"
    elif unshare -rm true 2>/dev/null; then
        unshare -rm sh -c "$script" sh "$build" "$source" "$@"
    else
        echo "note: no private mount namespace here; the trees stay visible (the path check above still holds)"
        "$@"
    fi
}

# Sanitizer options may name a suppressions file in the hidden source tree: it is copied out.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}"
fi

cd "$work"
for args in "--frames 600" "--level 50 --frames 600"; do
    # shellcheck disable=SC2086
    if ! run_hidden env -u RIFFBREAK_DATA_DIR "$exe" --headless --seed 1 --data-dir "$work/data" $args \
        >"$work/out.txt" 2>"$work/err.txt"; then
        cat "$work/err.txt" >&2
        fail "the installed game ($args) did not exit 0"
    fi
    if grep -E "No Resources|not found|cannot be played|\[error\]|No Key_" "$work/err.txt" "$work/out.txt"; then
        fail "the installed game ($args) missed some of its data"
    fi
done

# Without its data, the game says where it looked and exits 1.
mkdir -p "$work/bare/games"
cp "$exe" "$work/bare/games/"
set +e
env -u RIFFBREAK_DATA_DIR "$work/bare/games/riffbreak" --headless --frames 10 2>"$work/err.txt"
code=$?
set -e
[ "$code" = 1 ] || fail "without data the game exited $code"
grep -qF "looked in $work/bare/share/games/riffbreak" "$work/err.txt" || fail "message: $(cat "$work/err.txt")"
echo "installed game ok"
