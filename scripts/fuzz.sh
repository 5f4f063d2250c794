#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (into build-fuzz/, or $RB_FUZZ_BUILD_DIR) and runs each
# for a bounded time ($RB_FUZZ_SECONDS per target, default 60), seeded from the test fixtures:
# the binary save reader, the level map reader, the translation table reader and the level share
# code reader. Fails on any
# crash or finding; a finding is kept in build-fuzz/fuzz-findings/ and reproduces with
# build-fuzz/tools/fuzz/<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
RB_SETUP_FUZZ=1 scripts/setup.sh
build_dir="${RB_FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${RB_FUZZ_SECONDS:-60}"
targets=(fuzz_nrbf_reader fuzz_map_reader fuzz_translation_reader fuzz_share_code)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DRB_BUILD_FUZZ=ON -DRB_BUILD_TESTS=OFF -DRB_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${RB_JOBS:-$(nproc)}" --target "${targets[@]}"
mkdir -p "$build_dir/fuzz-findings"

# The readers log every refusal; -close_fd_mask=2 keeps that off the output (findings still show).
# run TARGET MAX_LEN [libFuzzer options...] -- SEED_DIR...
run() {
    local target="$1" max_len="$2"
    shift 2
    local options=()
    while [[ "$1" != "--" ]]; do options+=("$1"); shift; done
    shift
    local corpus="$build_dir/fuzz-corpus/$target"
    mkdir -p "$corpus"
    echo "== $target for ${seconds} s"
    "$build_dir/tools/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=1024 \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$build_dir/fuzz-findings/$target-" \
        "${options[@]}" "$corpus" "$@"
}

run fuzz_nrbf_reader 65536 -- tests/fixtures/nrbf
run fuzz_map_reader 16384 -dict=tools/fuzz/map.dict -close_fd_mask=2 -- tests/fixtures/tables/maps/Table/Output \
    tests/fixtures/progression/Table/Output
run fuzz_translation_reader 16384 -dict=tools/fuzz/translation.dict -close_fd_mask=2 -- tests/fixtures/shell/Table
# The share code reader starts from nothing: its first input byte picks a raw code or framed contents.
run fuzz_share_code 8192 -- 
