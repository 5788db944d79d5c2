#!/usr/bin/env bash
# Builds the Debian package as Debian builds its own: the program and quorvane-lookup only
# (no tests, no benchmarks), with the distribution's hardening flags (dpkg-buildflags, all
# of them: fortified functions, stack protector, read-only relocations bound at start),
# stripped by CPack.
#   packaging/build-deb.sh [BUILD_DIR]    (default build-deb; prints the package's path)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
# run here, so that -ffile-prefix-map names the source tree
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF -DQUORVANE_FUZZ=OFF \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build" >&2
rm -f "$build"/quorvane_*.deb
(cd "$build" && cpack -G DEB) >&2
find "$(realpath "$build")" -maxdepth 1 -name 'quorvane_*.deb'
