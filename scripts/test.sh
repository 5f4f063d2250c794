#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs the whole test suite,
# then the fuzz targets and the sanitizer pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
RB_CMAKE_ARGS="-DRB_WERROR=ON ${RB_CMAKE_ARGS:-}" scripts/build.sh
build_dir="${RB_BUILD_DIR:-build}"
# Tests that open a window run under a virtual display.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 900
# The save, map and translation readers under libFuzzer for a bounded time (clang, build-fuzz/).
scripts/fuzz.sh
# The whole suite and a play-bot sample again under the address, leak and undefined-behaviour
# sanitizers (clang, build-sanitize/).
scripts/sanitize.sh
