#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test: the library, the
# platform layer, the tools and the test support with AddressSanitizer and
# UndefinedBehaviorSanitizer, the test programs' and fuzz replays' own files
# with AddressSanitizer alone, locals unchecked after their scope
# (KRV_TEST_CODE_OPTIONS, cmake/krv.cmake); every
# program links both runtimes. Each test program runs whole in one process,
# its tests in an order GoogleTest shuffles with one seed for the whole run:
# KRV_TEST_SEED (1 to 99999) when it is set, else one drawn now. The seed is
# printed before and after the run; the same seed on the same commit gives the
# same orders.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${KRV_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
if ! [[ $seed =~ ^[0-9]+$ ]] || (( 10#$seed < 1 || 10#$seed > 99999 )); then
  echo "KRV_TEST_SEED must be a number from 1 to 99999, not '$seed'" >&2
  exit 2
fi
export KRV_TEST_SEED=$(( 10#$seed ))
scripts/deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKRV_SANITIZE=ON -DKRV_BENCH=OFF -DKRV_WERROR=ON >/dev/null
cmake --build build/asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
repeat="the same orders again: KRV_TEST_SEED=$KRV_TEST_SEED scripts/test.sh"
echo "Test order seed $KRV_TEST_SEED ($repeat)"
status=0
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" || status=$?
echo "Test order seed $KRV_TEST_SEED ($repeat)"
exit "$status"
