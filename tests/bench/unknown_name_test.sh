#!/bin/sh
# morvik-bench refuses a name of no puzzle, even beside a known one: exit status 2, the name said, the
# puzzles listed, and nothing solved. Argument: the morvik-bench program.
bench=$1
out=$("$bench" --quick chain-3pairs no-such-puzzle 2>&1)
status=$?
printf '%s\n' "$out"
fail() { echo "FAIL: $*"; exit 1; }
[ "$status" -eq 2 ] || fail "exit status $status, not 2"
printf '%s\n' "$out" | grep -q '"no-such-puzzle"' || fail "the unknown name is not said"
printf '%s\n' "$out" | grep -q '^  chain-3pairs$' || fail "the puzzles are not listed"
if printf '%s\n' "$out" | grep -q '^total:'; then fail "puzzles were solved"; fi
exit 0
