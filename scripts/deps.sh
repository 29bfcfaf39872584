#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need
# (lld links them faster; strace kills krvhost at its writes in the kill tests; Eigen 3 is the geometry benchmarks' yardstick; ccache serves repeated builds when present; SDL2
# gives graphics mode its window, Xvfb, xdotool and xwd let the tests drive
# that window on a display of their own, GNU time reports the scale
# benchmark's peak memory),
# only those that are missing. With --clang also the clang compiler
# (scripts/check-clang.sh, scripts/fuzz.sh).
set -euo pipefail
packages=(cmake ninja-build g++ lld ccache python3 strace libgtest-dev libgmock-dev libbenchmark-dev libssl-dev libsodium-dev pkg-config libpolyclipping-dev libcgal-dev libgmp-dev libmpfr-dev libboost-dev libsqlite3-dev libpng-dev zlib1g-dev liblua5.4-dev tcl8.6-dev libeigen3-dev libsdl2-dev xvfb xdotool x11-apps time)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${1:-}" = "--clang" ] && ! command -v clang++ >/dev/null && ! command -v clang++-14 >/dev/null; then
  missing+=(clang)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
