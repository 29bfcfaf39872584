#!/usr/bin/env bash
# The check of names shared by files compiled together: planted in a small
# test folder, each kind of clash makes it fail, and what may be shared passes.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_unity_names.py"
tree=$(mktemp -d "${TMPDIR:-/tmp}/unity-names.XXXXXX")
trap 'rm -rf "$tree"' EXIT

failures=0
# expect <pass|fail> <krv_test arguments> <line of a_test.cpp> <line of b_test.cpp>
expect() {
    rm -rf "$tree/tests"
    mkdir -p "$tree/tests/x"
    printf 'krv_test(%s)\n' "$2" >"$tree/tests/x/CMakeLists.txt"
    printf '%s\n' "$3" >"$tree/tests/x/a_test.cpp"
    printf '%s\n' "$4" >"$tree/tests/x/b_test.cpp"
    if python3 "$check" "$tree/tests" >/dev/null; then outcome=pass; else outcome=fail; fi
    if [[ $outcome != "$1" ]]; then
        echo "expected $1, got $outcome: krv_test($2): '$3' / '$4'"
        failures=$((failures + 1))
    fi
}

expect fail x_test 'int helper(int a) {' 'std::string helper(std::string_view a) {'
expect fail x_test 'constexpr int32_t kModule = 1;' 'constexpr int32_t kModule = 2;'
expect fail x_test 'const std::string key = "A";' 'const Bytes key = bytes_of("A");'
expect fail x_test 'struct Step {' 'struct Step {'
expect fail x_test 'using V3 = std::array<float, 3>;' 'using V3 = std::array<double, 3>;'
expect fail 'x_test LINK krv' 'static bool fault_reported(int line) {' 'bool fault_reported(const std::string& place) {'

expect pass 'x_test SEPARATE b_test.cpp' 'int helper(int a) {' 'int helper(int a) {'
expect pass x_test 'using Lines = std::vector<std::string>;' 'using Lines = std::vector<std::string>;'
expect pass x_test 'int helper(int a);' 'int helper(int a);'
expect pass x_test '    int helper(int a) {' '    int helper(int a) {'
expect pass x_test 'TEST(A, B) {' 'TEST(A, C) {'
expect pass x_test 'int helper(int a) {' 'int other(int a) {'
# A library folder: with RECURSIVE its folders below are compiled with it, and
# SEPARATE names files by their path from the folder.
# expect_library <pass|fail> <krv_object_library arguments> <line of a.cpp> <line of sub/b.cpp>
expect_library() {
    rm -rf "$tree/src"
    mkdir -p "$tree/src/x/sub"
    printf 'krv_object_library(%s)\n' "$2" >"$tree/src/x/CMakeLists.txt"
    printf 'namespace krv {\nnamespace {\n%b\n}  // namespace\n}  // namespace krv\n' "$3" >"$tree/src/x/a.cpp"
    printf 'namespace krv {\nnamespace {\n%b\n}  // namespace\n}  // namespace krv\n' "$4" >"$tree/src/x/sub/b.cpp"
    if python3 "$check" "$tree/src" >/dev/null; then outcome=pass; else outcome=fail; fi
    if [[ $outcome != "$1" ]]; then
        echo "expected $1, got $outcome: krv_object_library($2): '$3' / '$4'"
        failures=$((failures + 1))
    fi
}
expect_library fail 'x RECURSIVE' 'bool refuse(int32_t& status) {' 'void refuse(int32_t code, int32_t& status) {'
expect_library fail 'x RECURSIVE' 'constexpr int32_t kTrue = -1;' 'constexpr int32_t kTrue = -1;'
expect_library fail 'x RECURSIVE SEPARATE b.cpp' 'int helper(int a) {' 'int helper(int a) {'
expect_library pass x 'int helper(int a) {' 'int helper(int a) {'
# A using-declaration carries into the next files of a unit: it clashes with
# another file's own name, not with what it names.
expect_library fail 'x RECURSIVE' 'using fecs::Piece;' 'struct Piece {'
expect_library fail 'x RECURSIVE' 'using fecs::Piece;' 'using layout::Piece;'
expect_library pass 'x RECURSIVE' 'using bridges::outcome;' '}  // namespace\nnamespace bridges {\nint outcome(int a) {'
expect_library pass 'x RECURSIVE' 'using bridges::outcome;' 'using bridges::outcome;'
expect_library pass 'x RECURSIVE SEPARATE sub/b.cpp' 'int helper(int a) {' 'int helper(int a) {'
expect_library pass 'x RECURSIVE LINK y SEPARATE sub/b.cpp' 'int helper(int a) {' 'int helper(int a) {'
rm -rf "$tree/src"
# A folder without a test program is not looked at.
rm -rf "$tree/tests"; mkdir -p "$tree/tests/y"
echo 'add_library(y STATIC a.cpp)' >"$tree/tests/y/CMakeLists.txt"
echo 'int helper(int a) {' >"$tree/tests/y/a.cpp"; echo 'int helper(int a) {' >"$tree/tests/y/b.cpp"
python3 "$check" "$tree/tests" >/dev/null || { echo "a folder without krv_test was checked"; failures=$((failures + 1)); }

if [[ $failures -ne 0 ]]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
