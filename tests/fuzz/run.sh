#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each under ASan and UBSan, by default for
# 60 seconds at most:  tests/fuzz/run.sh [seconds]
# The seed and the number of runs are fixed, so CI repeats a run that passed before it
# was committed; FUZZ_SEED=0 explores with a random seed.
# A broken invariant or a sanitizer report fails the run and leaves the input that caused
# it in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
      >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# fuzz <target> <seed corpus> <longest input>
fuzz() {
    local work
    work=$(mktemp -d)
    # Progress goes to a log; a failure prints its end, where the report stands.
    local log=build-fuzz/$1.log
    if ! UBSAN_OPTIONS=print_stacktrace=1 \
        build-fuzz/"$1" -seed="${FUZZ_SEED:-1}" -runs="${FUZZ_RUNS:-30000}" \
        -max_total_time="$seconds" -max_len="$3" -timeout=10 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" "$2" 2>"$log"; then
        tail -n 60 "$log"
        rm -rf "$work"
        exit 1
    fi
    rm -rf "$work"
    echo "$1:"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
}

fuzz settings_fuzz tests/fuzz/corpus 4096
fuzz annunciators_fuzz tests/fuzz/annunciators-corpus 256
