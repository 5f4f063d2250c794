#!/usr/bin/env bash
# Configures and builds Riffbreak into build/ (or $RB_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${RB_BUILD_DIR:-build}"
jobs="${RB_JOBS:-$(nproc)}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${RB_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs" "$@"
