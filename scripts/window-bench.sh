#!/usr/bin/env bash
# Runs the window benchmark on a display of its own: an Xvfb server on a free
# display number, ended afterwards. The release build must have the window
# back end (Debian libsdl2-dev, scripts/deps.sh). Arguments go to the
# benchmark (--benchmark_repetitions=5, say).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRV_BENCH=ON >/dev/null
cmake --build "$build" --target platform_window_present_bench
exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp 2>/dev/null)
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
read -r -t 30 number <&3
echo "load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; display :$number"
DISPLAY=":$number" taskset -c 0 "$build/bench/platform/platform_window_present_bench" "$@"
