#!/usr/bin/env bash
# Builds the optimised libraries, tools, host program and benchmarks with clang
# and -Werror (compiled, not run), for changes that compilers may treat
# differently: CI builds with g++ only. The tests are left out: clang 14 has
# no std::source_location with this standard library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --clang
cxx=$(command -v clang++ || command -v clang++-14) || { echo "clang++ not found" >&2; exit 1; }
cc=$(command -v clang || command -v clang-14) || { echo "clang not found" >&2; exit 1; }
cmake -S . -B build/clang-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DKRV_TESTS=OFF -DKRV_BENCH=ON -DKRV_WERROR=ON >/dev/null
cmake --build build/clang-release
echo "clang build passed"
