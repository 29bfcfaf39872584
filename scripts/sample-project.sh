# Sourced by scripts/run.sh and scripts/sample-session.sh, from the top folder
# and under "set -euo pipefail", with a word for the session folder's name:
#
#     source scripts/sample-project.sh run
#
# Further words are mkproject's options (--empty-model).
# Builds the optimised libraries, tools and host program and makes a fresh copy
# of the sample project ABC in a folder of its own, removed however the calling
# script ends. Leaves behind:
#   release        the build tree (build/release, absolute)
#   session        the session folder: ABC/ (the project), work/ (the work
#                  files), muvo.log (the log, once something is written to it)
#   password_file  the password of SYSTEM, in an owner-only file
# and exports what krvhost needs to run on the copy: MUVOEXE, MUVOWK, MUVOLOG,
# ABC000 and ABCMAC.
root=$PWD
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRV_TESTS=OFF -DKRV_WERROR=ON >/dev/null
cmake --build build/release
release=$root/build/release
sample=$release/data/sample

# The project and everything the session writes live in a folder of their own,
# removed however the script ends.
umask 077
session=$(mktemp -d "${TMPDIR:-/tmp}/krv-$1.XXXXXXXX")
trap 'rm -rf "$session"' EXIT
mkdir "$session/mkwork" "$session/work"

# The password the build keeps for SYSTEM, in an owner-only file; it reaches
# mkproject through its environment and krvhost through the file, never a
# command line or the script.
password_file=$session/password
head -n 1 "$sample/sample_password" >"$password_file"
chmod 600 "$password_file"

MUVOEXE=$sample/exe MUVOWK=$session/mkwork MKPROJECT_PASSWORD=$(cat "$password_file") \
  "$release/tools/mkproject/mkproject" "${@:2}" data/sample/ABC "$session/ABC" >/dev/null

# krvhost's environment: the executable folder (schema files, attlib.dat,
# message.dat), the work folder, the log file and the project's two areas.
export MUVOEXE=$sample/exe MUVOWK=$session/work MUVOLOG=$session/muvo.log \
  ABC000=$session/ABC/abc000 ABCMAC=$session/ABC/abcmac
