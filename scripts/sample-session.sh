#!/usr/bin/env bash
# Builds like scripts/run.sh, makes a fresh copy of the sample project ABC and
# starts krvhost on it at the terminal, logged in as SYSTEM with the MDB
# /DESIGN open, so that commands can be typed at once. FINISH ends the
# session; the session folder (the copy, the work files and the log) is
# removed when krvhost ends.
#
#     scripts/sample-session.sh --graphics
#
# starts it in graphics mode in windows instead, with the sample's forms
# (data/sample/forms) found by the form names that SHOW gives.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=()
case "${1:-}" in
  "") ;;
  --graphics) mode=(--graphics); export ZEKLIB=$PWD/data/sample/forms ;;
  *) echo "usage: scripts/sample-session.sh [--graphics]" >&2; exit 2 ;;
esac
source scripts/sample-project.sh session

echo "Sample project ABC built in $session/ABC (log: $MUVOLOG), removed at the end."
if [ ${#mode[@]} -eq 0 ]; then
  echo "krvhost logged in as SYSTEM on the MDB /DESIGN; try /E1, NEXT, Q NAME; FINISH ends it."
else
  echo "krvhost in windows, logged in as SYSTEM on the MDB /DESIGN; type commands into its command window;"
  echo "SHOW !!model shows a form with a 3D view; FINISH or the main window's close button ends it."
fi
echo
"$release/host/krvhost" "${mode[@]}" --project ABC --user SYSTEM --password-file "$password_file" --mdb /DESIGN
