#!/usr/bin/env bash
# The random-input run: the dictionary built with AddressSanitizer and UBSan,
# on a private Xvfb with a window manager, driven at random for MINUTES.
#   tests/monkey/run.sh MINUTES [SEED]
# A failing run prints its seed; the same seed replays the same choices (the
# timing, and so the program's answers, may differ).
# Environment: QUORVANE_MONKEY_BUILD (build directory, default build-monkey),
# QUORVANE_MONKEY_PROGRAM (run this build of the program instead of building one),
# QUORVANE_MONKEY_SOUND (null-sink, the default: the sounds play on a private sound
# server's null sink; none: no sound server, the sounds take their silent path),
# QUORVANE_MONKEY_RSS_MB (allowed growth of resident memory after the splash, default
# 300). Measured in 30 minutes: at most start + 221 MB, of which 64 MB is
# AddressSanitizer's quarantine (filled in the first minute), about 110 MB comes once,
# with the first text of many scripts (Qt looks through the installed fonts for
# fallbacks), and the rest is a slow drift; the bound leaves about 80 MB above that.
# The bound applies to every sample, also while the program ends, when the exit's leak
# check adds about 70 MB for a moment. The growth is the sanitizer allocator's, not the
# program's: in 4 minutes of the same seed, start + 161 MB with the 64 MB quarantine, start
# + 30 MB without one (quarantine_size_mb=0), start + 146 MB when the allocator returns
# free memory every second (allocator_release_to_os_interval_ms=1000); the Release build
# grew by 20 MB in 3 minutes. Freed chunks wait in the quarantine, and the allocator keeps
# the memory of each size class for that class, so the quarantine's churn adds up.
set -euo pipefail
cd "$(dirname "$0")/../.."
minutes=${1:?usage: tests/monkey/run.sh MINUTES [SEED]}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
build=${QUORVANE_MONKEY_BUILD:-build-monkey}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON \
    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF -DQUORVANE_BUILD_MONKEY=ON >/dev/null
if [ -n "${QUORVANE_MONKEY_PROGRAM:-}" ]; then # another build of the program, as it is
    program=$(realpath "$QUORVANE_MONKEY_PROGRAM")
    cmake --build "$build" -j2 --target quorvane-monkey
else
    program="$build/src/quorvane"
    cmake --build "$build" -j2 --target quorvane quorvane-monkey
fi

run="$PWD/$build/monkey-runs/$(date +%Y%m%d-%H%M%S)-$seed"
mkdir -p "$run/logs" "$run/cache" "$run/config" "$run/bin" "$run/runtime"
chmod 700 "$run/runtime"
# web pages and the export file open through xdg-open: noted, no browser started
cat >"$run/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$(date +%T) xdg-open \$*" >>"$run/logs/xdg-open.log"
exit 0
EOF
chmod +x "$run/bin/xdg-open"

export PATH="$run/bin:$PATH"
export XDG_CACHE_HOME="$run/cache" XDG_CONFIG_HOME="$run/config" XDG_RUNTIME_DIR="$run/runtime"
sound=()
case "${QUORVANE_MONKEY_SOUND:-null-sink}" in
null-sink) sound=(bash tests/platform/with-null-sink.sh) ;;
none) # no sound server and no device: the event sounds take their silent path
    export PULSE_SERVER="unix:$run/runtime/no-sound-server" PIPEWIRE_REMOTE="$run/runtime/none" ;;
*) echo "QUORVANE_MONKEY_SOUND is null-sink or none" >&2; exit 2 ;;
esac
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
# The quarantine (freed memory kept poisoned to catch a use after free) is ASan's
# 32-bit size: at the 64-bit default of 256 MB its churn and the allocator's
# fragmentation keep growing the resident memory for many minutes (to start + 550 MB
# in 30 minutes), which would hide the program's own growth.
# QUORVANE_MONKEY_ASAN_OPTIONS adds options, e.g. fast_unwind_on_malloc=0 for whole leak stacks
export ASAN_OPTIONS="abort_on_error=1:log_path=$run/logs/asan:detect_leaks=1:quarantine_size_mb=64${QUORVANE_MONKEY_ASAN_OPTIONS:+:$QUORVANE_MONKEY_ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/tests/monkey/lsan.supp:print_suppressions=0"
# the reports' stacks with file and line (llvm-symbolizer comes with clang)
for s in /usr/bin/llvm-symbolizer /usr/bin/llvm-symbolizer-14; do
    [ -x "$s" ] && export ASAN_SYMBOLIZER_PATH="$s" && break
done
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1:log_path=$run/logs/ubsan"

echo "monkey: logs in $run"
status=0
${sound[@]+"${sound[@]}"} bash tests/x11/with-xvfb.sh bash -c '
    openbox --sm-disable --config-file tests/monkey/openbox-rc.xml >"$0/logs/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do # the window manager has taken the screen
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    "$1" --program "$2" --logs "$0/logs" --minutes "$3" --seed "$4" --rss-growth-mb "$5"
    rc=$?
    kill $wm 2>/dev/null || true
    exit $rc
' "$run" "$build/tests/monkey/quorvane-monkey" "$program" "$minutes" "$seed" \
    "${QUORVANE_MONKEY_RSS_MB:-300}" || status=$?
if [ -f "$run/config/quorvane/talvex_setting.xml" ]; then
    echo "monkey: settings saved at the end: $run/config/quorvane/talvex_setting.xml"
fi
for f in "$run"/logs/asan.* "$run"/logs/ubsan.*; do
    [ -s "$f" ] || continue
    echo "monkey: sanitizer report $f:"
    head -n 60 "$f"
    status=1
done
exit $status
