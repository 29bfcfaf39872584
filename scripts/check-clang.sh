#!/usr/bin/env bash
# Builds everything with clang and -Werror (the optimised build with the tests
# and benchmarks, compiled and not run), for changes that compilers may treat
# differently: CI builds with g++ only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --clang
cxx=$(command -v clang++ || command -v clang++-14) || { echo "clang++ not found" >&2; exit 1; }
cc=$(command -v clang || command -v clang-14) || { echo "clang not found" >&2; exit 1; }
cmake -S . -B build/clang-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DKRV_TESTS=ON -DKRV_BENCH=ON -DKRV_WERROR=ON >/dev/null
cmake --build build/clang-release
echo "clang build passed"
