#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Quorvane, and runs the dictionary or the tests.
#   tools/dev.sh run    install packages, build, start the dictionary
#   tools/dev.sh test   install packages, build, run every test (also under ASan/UBSan), then
#                       build, install, check and remove the Debian package
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build qt6-base-dev libpulse-dev pkgconf libglib2.0-bin
          xvfb xauth xclip xdotool fonts-dejavu-core fonts-noto-core hunspell hunspell-en-us hunspell-en-gb
          libxtst-dev libxdamage-dev x11-utils clang-format clang libclang-rt-14-dev groff-base
          pulseaudio pulseaudio-utils dpkg-dev desktop-file-utils appstream strace man-db
          openbox gdb dbus)

install_packages() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        "${sudo[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
            -o DPkg::Lock::Timeout=600 "${missing[@]}"
    fi
}

build() { # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir"
}

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/quorvane-runtime.XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"

case "${1:-}" in
run)
    install_packages
    build build
    exec ./build/src/quorvane
    ;;
test)
    install_packages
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
    bash packaging/install-check.sh build
    # the whole program under ASan and UBSan, two minutes of random input on Xvfb
    bash tests/monkey/run.sh 2
    ;;
*)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
