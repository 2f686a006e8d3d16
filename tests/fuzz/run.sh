#!/usr/bin/env bash
# Builds the fuzz targets (settings file, display symbols, batch file) with clang and runs each
# under ASan and UBSan, by default for 60 seconds at most:  tests/fuzz/run.sh [seconds]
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

# fuzz TARGET CORPUS: progress goes to a log; a failure prints its end, where the report stands.
fuzz() {
    local work log=build-fuzz/$1.log
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    echo "$1:"
    if ! UBSAN_OPTIONS=print_stacktrace=1 \
        build-fuzz/"$1" -seed="${FUZZ_SEED:-1}" -runs="${FUZZ_RUNS:-30000}" \
        -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" "$2" 2>"$log"; then
        tail -n 60 "$log"
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
}

fuzz settings_fuzz tests/fuzz/corpus
fuzz annunciators_fuzz tests/fuzz/annunciators-corpus
fuzz batch_fuzz tests/fuzz/batch-corpus
