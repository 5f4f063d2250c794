#!/usr/bin/env bash
# Builds the binary save reader's libFuzzer target with clang (into build-fuzz/, or
# $RB_FUZZ_BUILD_DIR) and runs it for a bounded time ($RB_FUZZ_SECONDS, default 60), seeded with
# the serializer payloads and save files of the test fixtures. Fails on any crash or finding.
set -euo pipefail
cd "$(dirname "$0")/.."
RB_SETUP_FUZZ=1 scripts/setup.sh
build_dir="${RB_FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${RB_FUZZ_SECONDS:-60}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DRB_BUILD_FUZZ=ON -DRB_BUILD_TESTS=OFF -DRB_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${RB_JOBS:-$(nproc)}" --target fuzz_nrbf_reader
corpus="$build_dir/fuzz-corpus"
mkdir -p "$corpus"
# Findings go to their own folder so a failed run can be reproduced: fuzz_nrbf_reader <file>.
mkdir -p "$build_dir/fuzz-findings"
"$build_dir/tools/fuzz/fuzz_nrbf_reader" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build_dir/fuzz-findings/" "$corpus" tests/fixtures/nrbf
