#!/usr/bin/env bash
# Builds the optimised tree and runs the scale benchmark of the module's own
# paths (bench/module/scale): krvhost on fresh empty-model copies of ABC, the
# scale model of N equipment made by macro, saved, opened again, walked,
# queried, checked and clash-checked. The driver and krvhost run on one core
# (the first argument, 14 when none is given); GNU time reports the largest
# peak memory of the programs it started. The other arguments go to the
# driver, for example the session of a million equipment alone:
#
#     scripts/scale-bench.sh 14 --sizes 1000000 --layouts zoned --steps create,save,reopen,clash --repeat 1
set -euo pipefail
cd "$(dirname "$0")/.."
core=14
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  core=$1
  shift
fi
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRV_TESTS=OFF -DKRV_WERROR=ON >/dev/null
cmake --build build/release --target module_scale_bench
echo "load before: $(uptime)"
/usr/bin/time -v taskset -c "$core" build/release/bench/module/scale/module_scale_bench "$@"
echo "load after: $(uptime)"
