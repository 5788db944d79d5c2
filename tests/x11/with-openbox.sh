#!/usr/bin/env bash
# Runs one command under the openbox window manager, on the X server of
# DISPLAY (see with-xvfb.sh): what only a window manager does, such as frames.
set -euo pipefail
command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null || true' EXIT
# the window manager names itself on the root window once it manages windows
ready=
for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
        ready=1
        break
    fi
    sleep 0.05
done
[ -n "$ready" ] || { echo "openbox did not start" >&2; exit 1; }
"$@"
