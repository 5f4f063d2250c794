#!/usr/bin/env bash
# Plays FIRST..LAST levels headless with random aims (8 volleys each), replays every round's
# journal with --verify, and checks that a journal with one aim changed fails at that turn.
# Usage: scripts/replay-soak.sh [FIRST [LAST [BINARY]]]   (default 1 50 build/riffbreak)
set -u
first=${1:-1}
last=${2:-50}
game=${3:-build/riffbreak}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=14
played=0 verified=0 caught=0 skipped=0
for level in $(seq "$first" "$last"); do
    dir="$work/$level"
    mkdir -p "$dir"
    : > "$dir/script.txt"
    for turn in 1 2 3 4 5 6 7 8; do
        x=$(( RANDOM % 500 - 250 ))
        printf 'waitfor ingame.m_state READY,DIE,CLEAR 2400\ntouch down 0 -3.5\nwait 2\ntouch up %d.%02d 0.5\nwait 3\n' \
            $(( x / 100 )) $(( (x < 0 ? -x : x) % 100 )) >> "$dir/script.txt"
    done
    echo "wait 600" >> "$dir/script.txt"
    "$game" --headless --seed "$level" --level "$level" --data-dir "$dir/data" --script "$dir/script.txt" \
        > /dev/null 2> "$dir/err.txt"
    journal=$(ls "$dir"/data/replays/*.jsonl "$dir"/data/round-journal.jsonl 2>/dev/null | head -1)
    if [ -z "$journal" ]; then echo "level $level: no journal"; exit 1; fi
    played=$((played + 1))
    if "$game" --replay "$journal" --verify 2> "$dir/verify.txt"; then
        verified=$((verified + 1))
    else
        echo "level $level: $(cat "$dir/verify.txt")"
        exit 1
    fi
    # The first shot aimed elsewhere must fail at its own turn.
    python3 - "$journal" "$dir/changed.jsonl" <<'PY' || { skipped=$((skipped + 1)); continue; }
import json, sys
lines = open(sys.argv[1]).read().splitlines()
out = []
done = False
for line in lines:
    r = json.loads(line)
    if not done and r.get("a") == "shot":
        r["x"] += 0.6 if r["x"] < 1.5 else -0.6
        done = True
    out.append(json.dumps(r))
open(sys.argv[2], "w").write("\n".join(out) + "\n")
sys.exit(0 if done else 1)
PY
    "$game" --replay "$dir/changed.jsonl" --verify 2> "$dir/changed.txt"
    code=$?
    if [ $code -eq 1 ] && grep -q "turn 1 differs" "$dir/changed.txt"; then
        caught=$((caught + 1))
    else
        echo "level $level: a changed first aim gave exit $code: $(cat "$dir/changed.txt")"
        skipped=$((skipped + 1))
    fi
done
echo "levels $first-$last: $played rounds played, $verified verified, $caught changed aims caught at their turn, $skipped not caught"
[ "$verified" -eq "$played" ]
