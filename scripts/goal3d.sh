#!/usr/bin/env bash
# Builds like scripts/run.sh, makes the sample project ABC with an empty model
# (its catalogue kept) and runs the goal of the 3D graphics on it: krvhost
# --graphics logs in as SYSTEM, opens the MDB /DESIGN and plays the event
# script data/sample/goal3d.events on the headless screen. The script builds an
# equipment and a branch from specification A1, shows them in a 3D view looked
# at isometrically and takes a snapshot before saving the work. The snapshots
# (goal.dump, goal-<form>.png, goal-view1.png and .ids, goal-segments.txt) are
# left in the folder named at the end: build/goal3d, or the first argument.
set -euo pipefail
cd "$(dirname "$0")/.."
snapshots=$(realpath -m "${1:-build/goal3d}")
source scripts/sample-project.sh goal3d --empty-model

rm -rf "$snapshots"
mkdir -p "$snapshots"
echo "Empty sample project ABC built in $session/ABC; running:"
echo "  krvhost --graphics --events data/sample/goal3d.events --snapshots $snapshots \\"
echo "    --project ABC --user SYSTEM --password-file <file> --mdb /DESIGN"
"$release/host/krvhost" --graphics --events data/sample/goal3d.events --snapshots "$snapshots" \
  --project ABC --user SYSTEM --password-file "$password_file" --mdb /DESIGN
echo
echo "Snapshots in $snapshots:"
ls "$snapshots"
