#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh riffbreak
exec "${RB_BUILD_DIR:-build}/riffbreak" "$@"
