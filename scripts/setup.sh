#!/usr/bin/env bash
# Installs the Debian packages Riffbreak needs to build, test and play, when they are missing.
# Uses sudo only when not running as root.
set -euo pipefail

packages=(
    build-essential clang cmake pkg-config ninja-build
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev nlohmann-json3-dev libfontconfig-dev libicu-dev zlib1g-dev
    fonts-noto-core fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    dpkg-dev desktop-file-utils appstream
)
# clang's libFuzzer and sanitizer runtimes, for scripts/fuzz.sh and scripts/sanitize.sh.
if [ "${RB_SETUP_FUZZ:-0}" = 1 ]; then packages+=(libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
