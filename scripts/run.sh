#!/usr/bin/env bash
# Builds the optimised libraries, tools and host program, makes a fresh copy of
# the sample project ABC and runs the module on it: krvhost logs in as SYSTEM,
# opens the MDB /DESIGN and takes the navigation script
# data/sample/navigation.txt on its standard input, so that the transcript
# reads like a terminal session (prompt "* ", the line typed, the module's
# answer: the name of each new current element, messages, query lines).
# The build and the copy are scripts/sample-project.sh's, shared with
# scripts/sample-session.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sample-project.sh run

echo "Sample project ABC built in $session/ABC; running:"
echo "  krvhost --project ABC --user SYSTEM --password-file <file> --mdb /DESIGN < data/sample/navigation.txt"
echo
"$release/host/krvhost" --project ABC --user SYSTEM --password-file "$password_file" --mdb /DESIGN \
  <data/sample/navigation.txt
