#!/usr/bin/env bash
# The random-input driver fails a run whose program grows past the memory bound, and passes
# one that stays within it: a stand-in window growing by 20 MB a second against a bound of
# 40 MB, and one that does not grow.
#   tests/monkey/memory-bound-check.sh MONKEY GROWING_WINDOW
set -uo pipefail
monkey=$(realpath "$1") window=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
run() { # run NAME MB_PER_SECOND: the driver's exit status, its output in $work/NAME.out
    mkdir -p "$work/$1"
    printf '#!/bin/sh\nexec %q %s\n' "$window" "$2" >"$work/$1/program"
    chmod +x "$work/$1/program"
    bash "$here/../x11/with-xvfb.sh" "$monkey" --program "$work/$1/program" --logs "$work/$1" \
        --minutes 0.2 --seed 1 --rss-growth-mb 40 >"$work/$1.out" 2>&1
}
run growing 20
status=$?
if [ $status -ne 1 ] || ! grep -q "grew past 40 MB" "$work/growing.out"; then
    echo "FAILED: a program growing past the bound: exit $status"
    cat "$work/growing.out"
    failed=1
fi
run steady 0
status=$?
if [ $status -ne 0 ]; then
    echo "FAILED: a program that does not grow: exit $status"
    cat "$work/steady.out"
    failed=1
fi
[ $failed -eq 0 ] && echo "memory bound: 2 runs as expected"
[ $failed -eq 0 ]
