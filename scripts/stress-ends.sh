#!/usr/bin/env bash
# Runs every end of krvhost that the process controls (FINISH, the end of the
# input, SIGTERM, SIGINT and SIGPIPE at the prompt, the fourth wrong password,
# a failed MDB selection) the given number of times (default 50) under the
# sanitizers, each followed by a login that must find no dead session.
#
#     scripts/stress-ends.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKRV_SANITIZE=ON -DKRV_BENCH=OFF -DKRV_WERROR=ON >/dev/null
cmake --build build/asan --target host_krvhost_test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
KRV_ENDS_REPEAT=${1:-50} build/asan/tests/host/host_krvhost_test --gtest_filter='KrvhostEnds.*'
