#!/usr/bin/env bash
# Checks (default) or applies (--fix) the committed .clang-format on every C++ file, with
# clang-format 14: another major version formats some constructs differently, so it would
# report changes nobody made. Without clang-format 14 (Debian 13 has none) it says so and
# exits with 77, which tools/dev.sh test reports as a skipped check.
set -euo pipefail
cd "$(dirname "$0")/.."
format=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null &&
        [ "$("$candidate" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')" = 14 ]; then
        format=$candidate
        break
    fi
done
if [ -z "$format" ]; then
    found=$(clang-format --version 2>/dev/null || echo "none")
    echo "format: needs clang-format 14 (package clang-format-14, Debian 12), found: $found;" \
        "not checked" >&2
    exit 77
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    "$format" -i "${files[@]}"
else
    "$format" --dry-run --Werror "${files[@]}"
    echo "format: ${#files[@]} files as .clang-format wants them"
fi
