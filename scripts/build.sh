#!/usr/bin/env bash
# Configures and builds Riffbreak into build/ (or $RB_BUILD_DIR).
# Arguments go to `cmake --build`; bare names are targets (scripts/build.sh riffbreak test_round).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${RB_BUILD_DIR:-build}"
jobs="${RB_JOBS:-$(nproc)}"
args=()
targets=()
for arg in "$@"; do
    if [[ ${#args[@]} -eq 0 && "$arg" != -* ]]; then targets+=("$arg"); else args+=("$arg"); fi
done
if [[ ${#targets[@]} -gt 0 ]]; then args=(--target "${targets[@]}" "${args[@]}"); fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${RB_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs" "${args[@]}"
