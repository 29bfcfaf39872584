#!/usr/bin/env bash
# Builds like scripts/run.sh, makes a fresh copy of the sample project ABC and
# starts krvhost on it at the terminal, logged in as SYSTEM with the MDB
# /DESIGN open, so that commands can be typed at once. FINISH ends the
# session; the session folder (the copy, the work files and the log) is
# removed when krvhost ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sample-project.sh session

echo "Sample project ABC built in $session/ABC (log: $MUVOLOG), removed at the end."
echo "krvhost logged in as SYSTEM on the MDB /DESIGN; try /E1, NEXT, Q NAME; FINISH ends it."
echo
"$release/host/krvhost" --project ABC --user SYSTEM --password-file "$password_file" --mdb /DESIGN
