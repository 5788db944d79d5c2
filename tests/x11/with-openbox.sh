#!/usr/bin/env bash
# Runs one command under the openbox window manager, on the X server of
# DISPLAY (see with-xvfb.sh): what only a window manager does, such as frames.
set -euo pipefail
command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null || true' EXIT
# openbox frames windows some time after it names itself on the root window
/usr/bin/python3 "$(dirname "$0")/wm_frames.py" 20 || { echo "openbox did not start framing windows" >&2; exit 1; }
"$@"
