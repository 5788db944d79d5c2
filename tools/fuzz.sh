#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build-fuzz/ and runs each in turn:
# the XML reader, the settings loader, the table loader, the wave reader.
#   tools/fuzz.sh              each target for 20000 runs (the quick check)
#   tools/fuzz.sh 600          each target for 600 seconds (a long run)
#   tools/fuzz.sh 600 tables   only the targets whose name contains "tables"
# Inputs that grow coverage are kept in build-fuzz/corpus/<target>; a crash leaves its
# input in build-fuzz/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
filter=${2:-}
dir=${FUZZ_BUILD_DIR:-build-fuzz}

CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_CORE_ONLY=ON -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON \
    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j2 --target quorvane_fuzz

if [ -n "$seconds" ]; then
    budget=(-max_total_time="$seconds")
else
    budget=(-runs=20000)
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

root=$(pwd)
for target in fuzz_xmllib fuzz_settings fuzz_tables fuzz_wave; do
    [[ -z "$filter" || "$target" == *"$filter"* ]] || continue
    mkdir -p "$dir/corpus/$target"
    dict=()
    [[ "$target" = fuzz_tables || "$target" = fuzz_wave ]] || dict=(-dict="$root/tests/fuzz/settings.dict")
    log="$dir/$target.log"
    echo "== $target"
    status=0
    (cd "$dir" && "./tests/fuzz/$target" "${budget[@]}" "${dict[@]}" \
        -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "corpus/$target" "$root/tests/fuzz/seeds/$target") >"$log" 2>&1 || status=$?
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "$target failed (log: $log)" >&2
        exit 1
    fi
done
