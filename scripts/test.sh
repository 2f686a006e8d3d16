#!/usr/bin/env bash
# Installs what is missing, builds Quorvel with its tests and benchmarks and runs all tests.
# It builds in the folder scripts/start.sh uses, with the same compiler flags, so what
# start.sh built is not built again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUORVEL_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)"
