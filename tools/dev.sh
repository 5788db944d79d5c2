#!/usr/bin/env bash
# Sets up a Debian 12 or 13 machine, builds Quorvane, and runs the dictionary or the tests.
#   tools/dev.sh run    install what building and running need, build the dictionary and
#                       quorvane-lookup (no tests) in build-run/, start the dictionary
#   tools/dev.sh test   install the test tools too, build everything in build/, run every
#                       test (also under ASan/UBSan), then build, install, check and remove
#                       the Debian package
#   tools/dev.sh packages run|test
#                       prints the packages `run` or `test` installs on this release
#   tools/dev.sh check [CTEST OPTION...]
#                       the everyday loop: no sudo, no apt; says which packages are missing
#                       and stops. Builds a Debug tree with assertions in build-check/
#                       (QUORVANE_CHECK_DIR) and runs the fast tests: the labels core,
#                       widgets and bus, not slow (options go to ctest, e.g. -R wordlist)
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running: no sound server (the sounds go to whichever one the desktop runs),
# no test tool.
RUN_PACKAGES=(g++ cmake ninja-build pkgconf qt6-base-dev libpulse-dev libxcb1-dev
              libxcb-xfixes0-dev fonts-dejavu-core libespeak-ng-dev)
# The tests' own: a private X server and its tools, a window manager, a private sound server
# and session bus, the spell checker, the fuzzer's compiler, the package tools (CPack's DEB
# generator runs file). The sanitizer and fuzzer runtime and the format checker follow the
# release: see release_packages.
TEST_PACKAGES=(libglib2.0-bin xvfb xauth xclip xdotool x11-utils libxtst-dev libxdamage-dev
               fonts-noto-core hunspell hunspell-en-us hunspell-en-gb clang
               groff-base pulseaudio pulseaudio-utils dbus dbus-daemon dpkg-dev file
               desktop-file-utils appstream strace man-db openbox gdb
               python3-xlib espeak-ng-data)

# What tools/dev.sh check needs besides RUN_PACKAGES: the test build (XTest for the
# random-input driver), the fast tests' tools (a private X server and session bus for the bus
# tests, the spell lists and groff of the core tests).
CHECK_PACKAGES=(libxtst-dev xvfb xauth dbus-daemon fonts-noto-core hunspell-en-us
                hunspell-en-gb groff-base)

missing_packages() { # missing_packages PACKAGE...: prints those not installed
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install_packages() { # install_packages PACKAGE...
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local missing=()
    mapfile -t missing < <(missing_packages "$@")
    if [ ${#missing[@]} -gt 0 ]; then
        "${sudo[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
            -o DPkg::Lock::Timeout=600 "${missing[@]}"
    fi
}

# What differs between Debian 12 and 13, after clang is installed: the sanitizer and fuzzer
# runtime of that clang's major version (libclang-rt-14-dev on Debian 12, -19- on Debian 13),
# and clang-format 14 for tools/format.sh where the release has it (Debian 12 only).
release_packages() {
    echo "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
    if apt-cache policy clang-format-14 2>/dev/null | grep -q 'Candidate: [0-9]'; then
        echo clang-format-14
    fi
}

build() { # build DIR [cmake options...] [--target TARGET...]
    local dir=$1 options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ $# -eq 0 ] || targets=("$@")
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
    cmake --build "$dir" ${targets[@]+"${targets[@]}"}
}

if [ "${1:-}" != packages ]; then
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/quorvane-runtime.XXXXXX)}
    chmod 700 "$XDG_RUNTIME_DIR"
fi

case "${1:-}" in
packages)
    # what `run` or `test` installs on this release (to remove them again)
    case "${2:-}" in
    run) printf '%s\n' "${RUN_PACKAGES[@]}" ;;
    test)
        printf '%s\n' "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        ! command -v clang >/dev/null || release_packages
        ;;
    *)
        echo "usage: tools/dev.sh packages run|test" >&2
        exit 2
        ;;
    esac
    ;;
check)
    shift
    mapfile -t missing < <(missing_packages "${RUN_PACKAGES[@]}" "${CHECK_PACKAGES[@]}")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "tools/dev.sh check: not installed: ${missing[*]}" >&2
        echo "install them (or run tools/dev.sh test once), then check again:" >&2
        echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    dir=${QUORVANE_CHECK_DIR:-build-check}
    if [ ! -f "$dir/build.ninja" ]; then # later runs: ninja configures again when needed
        launcher=()
        ! command -v ccache >/dev/null || launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        # Debug: Q_ASSERT and assert() are on, and so are the standard library's checks
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_BUILD_BENCH=OFF \
            -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS ${launcher[@]+"${launcher[@]}"} >/dev/null
    fi
    cmake --build "$dir"
    status=0
    (cd "$dir" && ctest -L '^(core|widgets|bus)$' -LE '^slow$' -j"$(nproc)" --output-on-failure \
        "$@") || status=$?
    bash tools/test-skips.sh "$dir"
    exit $status
    ;;
run)
    install_packages "${RUN_PACKAGES[@]}"
    build build-run -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF -DQUORVANE_FUZZ=OFF \
        --target quorvane quorvane-lookup
    exec ./build-run/src/quorvane
    ;;
test)
    install_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    mapfile -t release < <(release_packages)
    install_packages "${release[@]}"
    skipped=()
    format=0
    bash tools/format.sh || format=$?
    if [ $format -eq 77 ]; then
        skipped+=("the format check: no clang-format 14 on this release (tools/format.sh)")
    elif [ $format -ne 0 ]; then
        exit $format
    fi
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)
    # ctest counts a test whose functions skipped as passed: say what was skipped, at the end
    skips_build=$(bash tools/test-skips.sh build)
    # the widget-free core again, under AddressSanitizer and UBSan
    build build-asan -DQUORVANE_CORE_ONLY=ON -DQUORVANE_SANITIZE=ON -DQUORVANE_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=Debug
    (cd build-asan && ctest --output-on-failure -j2)
    skips_asan=$(bash tools/test-skips.sh build-asan)
    # the XML reader, the settings loader, the table loader and the wave reader under
    # libFuzzer, briefly
    bash tools/fuzz.sh
    # the Debian package, installed with apt and checked as a user's desktop sees it
    bash packaging/install-check.sh
    # the whole program under ASan and UBSan, two minutes of random input on Xvfb
    bash tests/monkey/run.sh 2
    echo
    echo "Passed. Skipped in build/ (the tests):"
    echo "$skips_build"
    echo "Skipped in build-asan/ (the core under the sanitizers):"
    echo "$skips_asan"
    for s in ${skipped[@]+"${skipped[@]}"}; do
        echo "Skipped: $s"
    done
    ;;
*)
    echo "usage: tools/dev.sh run|test|check|packages" >&2
    exit 2
    ;;
esac
