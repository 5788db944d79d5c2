#!/usr/bin/env bash
# Runs one command on a private session bus of its own, with the build installed into a
# temporary prefix whose share/ is the only one D-Bus and the desktop look in.
#   on-private-bus.sh BUILD_DIR COMMAND...    (BUILD_DIR "-": nothing installed)
set -euo pipefail
build=$1
shift
if ! command -v dbus-run-session >/dev/null; then
    echo "dbus-run-session is not installed" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$build" != - ]; then
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
        cat "$work/install.log"
        exit 1
    }
fi
mkdir -p "$work/prefix/share" "$work/cache" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export QUORVANE_TEST_PREFIX=$work/prefix XDG_DATA_DIRS=$work/prefix/share
export XDG_DATA_HOME=$work/prefix/share XDG_CACHE_HOME=$work/cache
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- "$@"
