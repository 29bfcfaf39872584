#!/bin/bash
# Runs a test program under its bare name, its tests in an order GoogleTest
# shuffles: with the seed KRV_TEST_SEED gives (1 to 99999) when it is set,
# else with one the program draws and prints. The product writes its own
# program path into lines of fixed length (the log, the debug file's header),
# and the path of a checkout can be of any length.
program=$1
shift
seed=()
if [ -n "${KRV_TEST_SEED:-}" ]; then
  seed=("--gtest_random_seed=$KRV_TEST_SEED")
fi
exec -a "${program##*/}" "$program" --gtest_shuffle "${seed[@]}" "$@"
