#!/usr/bin/env bash
# Measures what CI costs: a fresh clone of the checkout's HEAD runs .ci/run on
# two cores (as the smallest CI machine has), with CI=true and no compiler
# cache, and the script prints the wall time, the CPU time, the lines of src/
# and tests/ and the CPU-minutes per 10,000 of those lines.
#   scripts/ci-budget.sh [--cores LIST] [--keep]
#     --cores LIST  the cores to pin the run to (taskset list, default 0,1)
#     --keep        leave the clone and its build behind (its path is printed)
# Run it on an otherwise idle machine: the figure is meant to be compared from
# one change to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
cores=0,1
keep=0
while [ $# -gt 0 ]; do
  case $1 in
    --cores) cores=${2:?--cores needs a list}; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: scripts/ci-budget.sh [--cores LIST] [--keep]" >&2; exit 2 ;;
  esac
done
command -v taskset >/dev/null || { echo "taskset not found (package util-linux)" >&2; exit 2; }

source=$PWD
commit=$(git rev-parse --short HEAD)
clone=$(mktemp -d "${TMPDIR:-/tmp}/krv-ci-budget.XXXXXXXX")
if [ "$keep" -eq 0 ]; then
  trap 'rm -rf "$clone"' EXIT
fi
git clone --quiet --no-hardlinks "$source" "$clone/main"
# CI finds the shared folder beside its clone; so does this one.
if [ -d "$source/../shared" ]; then
  ln -s "$(cd "$source/../shared" && pwd)" "$clone/shared"
fi

lines() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l; }
src_lines=$(cd "$clone/main" && lines src)
test_lines=$(cd "$clone/main" && lines tests)

log=$clone/ci.log
echo "Running .ci/run of $commit in $clone/main on cores $cores (log: $log)"
status=0
/usr/bin/time -f '%e %U %S' -o "$clone/time" \
  env -u CCACHE_DIR CI=true CCACHE_DISABLE=1 taskset -c "$cores" bash "$clone/main/.ci/run" \
  </dev/null >"$log" 2>&1 || status=$?
read -r wall user sys <"$clone/time"

grep '^=== ' "$log" || true
awk -v wall="$wall" -v user="$user" -v sys="$sys" -v src="$src_lines" -v tests="$test_lines" \
    -v cores="$cores" -v commit="$commit" 'BEGIN {
  cpu = (user + sys) / 60
  printf "commit %s, cores %s\n", commit, cores
  printf "wall time      %.1f min (%d s)\n", wall / 60, wall
  printf "CPU time       %.1f min\n", cpu
  printf "lines          src %d, tests %d, together %d\n", src, tests, src + tests
  printf "CPU-min/10k    %.2f\n", cpu / ((src + tests) / 10000)
}'
if [ "$status" -ne 0 ]; then
  echo ".ci/run FAILED (status $status); the end of its log:"
  tail -n 40 "$log"
fi
exit "$status"
