#!/usr/bin/env bash
# Runs one command with a private PulseAudio server whose only output is a null
# sink: sounds really play, and the sink's monitor records them.
set -euo pipefail
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
unset PULSE_SERVER
export XDG_RUNTIME_DIR=$runtime
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$runtime/log" \
    -L "module-null-sink sink_name=quorvane_null" -L module-native-protocol-unix 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start" >&2; cat "$runtime/log" >&2; exit 1; }
export QUORVANE_TEST_SOUND_SERVER=1
"$@"
