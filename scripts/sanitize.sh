#!/usr/bin/env bash
# The sanitizer pass: builds the game, the tests and the play bot with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (clang, into build-sanitize/ or
# $RB_SANITIZE_BUILD_DIR), runs the whole test suite under them, then the play bot over a sample of
# 20 levels. Any memory error, leak or undefined behaviour fails the run (the sanitizers stop a
# program with status 86). Leak suppressions (system libraries only) are in
# tests/sanitizers/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
# The sanitizer runtimes come with clang's fuzzer runtime package.
RB_SETUP_FUZZ=1 scripts/setup.sh
build_dir="${RB_SANITIZE_BUILD_DIR:-build-sanitize}"
root="$(pwd)"
export ASAN_OPTIONS="exitcode=86:detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="exitcode=86:print_stacktrace=1:halt_on_error=1:report_error_type=1"
# The benchmarks measure the normal build; they are left out here.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DRB_SANITIZE=ON -DRB_BUILD_BENCH=OFF -DRB_WERROR=ON >/dev/null
cmake --build "$build_dir" -j "${RB_JOBS:-$(nproc)}"
# The installed-game and package checks (label install) look at the release build: a sanitized
# binary carries its source paths in the sanitizers' reports by design, so they are left to the
# normal pass.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build_dir" --output-on-failure -j "${RB_TEST_JOBS:-$(nproc)}" --timeout 900 -LE install
# Every 51st level from 1: 20 levels of every place in the difficulty rhythm. A sanitizer finding
# exits with 86; the bot's own verdicts (1: a level showed an anomaly of play) are the play bot
# suite's business, and the same levels give the same verdicts without sanitizers.
status=0
"$build_dir/tools/playbot/playbot" --from 1 --to 1000 --step 51 --quiet || status=$?
if [[ $status -ne 0 && $status -ne 1 ]]; then
    echo "sanitize.sh: the play bot under the sanitizers failed with status $status" >&2
    exit 1
fi
