#!/usr/bin/env bash
# Builds the optimised libraries, tools and host program, makes a fresh copy of
# the sample project ABC and runs the module on it: krvhost logs in as SYSTEM,
# opens the MDB /DESIGN and takes the navigation script
# data/sample/navigation.txt on its standard input, so that the transcript
# reads like a terminal session (prompt "* ", the line typed, the module's
# answer: the name of each new current element, messages, query lines).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRV_TESTS=OFF -DKRV_WERROR=ON >/dev/null
cmake --build build/release
release=$root/build/release
sample=$release/data/sample

# The project and everything the session writes live in a folder of their own,
# removed however the script ends.
umask 077
session=$(mktemp -d "${TMPDIR:-/tmp}/krv-run.XXXXXXXX")
trap 'rm -rf "$session"' EXIT
mkdir "$session/mkwork" "$session/work"

# The password the build keeps for SYSTEM, in an owner-only file; it reaches
# mkproject through its environment and krvhost through the file, never a
# command line or the script.
password_file=$session/password
head -n 1 "$sample/sample_password" >"$password_file"
chmod 600 "$password_file"

MUVOEXE=$sample/exe MUVOWK=$session/mkwork MKPROJECT_PASSWORD=$(cat "$password_file") \
  "$release/tools/mkproject/mkproject" data/sample/ABC "$session/ABC" >/dev/null

echo "Sample project ABC built in $session/ABC; running:"
echo "  krvhost --project ABC --user SYSTEM --password-file <file> --mdb /DESIGN < data/sample/navigation.txt"
echo
MUVOEXE=$sample/exe MUVOWK=$session/work MUVOLOG=$session/muvo.log \
  ABC000=$session/ABC/abc000 ABCMAC=$session/ABC/abcmac \
  "$release/host/krvhost" --project ABC --user SYSTEM --password-file "$password_file" --mdb /DESIGN \
  <data/sample/navigation.txt
