#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Quorvane, and runs the dictionary or the tests.
#   tools/dev.sh run    install what building and running need, build the dictionary and
#                       quorvane-lookup (no tests) in build-run/, start the dictionary
#   tools/dev.sh test   install the test tools too, build everything in build/, run every
#                       test (also under ASan/UBSan), then build, install, check and remove
#                       the Debian package
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running: no sound server (the sounds go to whichever one the desktop runs),
# no test tool.
RUN_PACKAGES=(g++ cmake ninja-build pkgconf qt6-base-dev libpulse-dev libxcb1-dev
              libxcb-xfixes0-dev fonts-dejavu-core libespeak-ng-dev)
# The tests' own: a private X server and its tools, a window manager, a private sound server
# and session bus, the spell and format checkers, the fuzzer's compiler, the package tools.
TEST_PACKAGES=(libglib2.0-bin xvfb xauth xclip xdotool x11-utils libxtst-dev libxdamage-dev
               fonts-noto-core hunspell hunspell-en-us hunspell-en-gb clang-format clang
               libclang-rt-14-dev groff-base pulseaudio pulseaudio-utils dbus dbus-daemon dpkg-dev
               desktop-file-utils appstream strace man-db openbox gdb
               python3-xlib espeak-ng-data)

install_packages() { # install_packages PACKAGE...
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        "${sudo[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
            -o DPkg::Lock::Timeout=600 "${missing[@]}"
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

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/quorvane-runtime.XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"

case "${1:-}" in
run)
    install_packages "${RUN_PACKAGES[@]}"
    build build-run -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF -DQUORVANE_FUZZ=OFF \
        --target quorvane quorvane-lookup
    exec ./build-run/src/quorvane
    ;;
test)
    install_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    bash tools/format.sh
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)
    # the widget-free core again, under AddressSanitizer and UBSan
    build build-asan -DQUORVANE_CORE_ONLY=ON -DQUORVANE_SANITIZE=ON -DQUORVANE_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=Debug
    (cd build-asan && ctest --output-on-failure -j2)
    # the XML reader, the settings loader, the table loader and the wave reader under
    # libFuzzer, briefly
    bash tools/fuzz.sh
    # the Debian package, installed with apt and checked as a user's desktop sees it
    bash packaging/install-check.sh
    # the whole program under ASan and UBSan, two minutes of random input on Xvfb
    bash tests/monkey/run.sh 2
    ;;
*)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
