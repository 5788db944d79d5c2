#!/usr/bin/env bash
# Prints what the last ctest run in BUILD_DIR skipped: each skipped test function with its
# reason (Qt Test's SKIP lines), and whole tests that skipped. ctest's summary counts a test
# whose functions skipped as passed; this says what did not run.
#   tools/test-skips.sh BUILD_DIR
set -euo pipefail
log=$1/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
awk '
    /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); test = $0; next }
    /^SKIP   : / { sub(/^SKIP   : /, ""); print "  " test ": " $0; n++; next }
    /^SKIP: /    { sub(/^SKIP: /, ""); print "  " test ": " $0; n++; next }
    END { if (n) print n " skipped (above)"; else print "nothing skipped" }
' "$log"
