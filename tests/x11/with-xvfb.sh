#!/usr/bin/env bash
# Runs one command on a private Xvfb server of its own: tests of what only a
# real X server does (shortcuts a line edit takes, the clipboard between
# processes, window activation), on a private D-Bus session bus: without one,
# libdbus (with dbus-x11 installed) launches a bus of its own that lives as long
# as the X server, and what waits for the command's children waits for it too.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed" >&2
    exit 1
fi
fdfile=$(mktemp)
exec 3<>"$fdfile"
rm -f "$fdfile"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
# the server writes its display number once it accepts clients
for _ in $(seq 100); do
    display=$(head -n1 /proc/self/fd/3 2>/dev/null || true)
    [ -n "$display" ] && break
    sleep 0.05
done
[ -n "${display:-}" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XVFB_PID=$xvfb
if command -v dbus-run-session >/dev/null; then
    dbus-run-session -- "$@"
else
    echo "with-xvfb.sh: no dbus-run-session (package dbus-daemon): no session bus" >&2
    "$@"
fi
