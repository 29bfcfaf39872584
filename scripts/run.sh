#!/usr/bin/env bash
# Builds the optimised libraries and tools and runs the module's main job on the
# bundled sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRV_TESTS=OFF -DKRV_WERROR=ON >/dev/null
cmake --build build/release
echo "Built build/release/src/libkrv.so, build/release/src/cipher/libciphra.so, the tools and the message file build/release/data/messages/krv_messages.bin."
echo "The sample project ABC (built by tools/mkproject from data/sample/ABC): build/release/data/sample/ABC"
ls -l build/release/data/sample/ABC/abc000
echo "The host program that starts the module is not built yet: nothing more to run."
