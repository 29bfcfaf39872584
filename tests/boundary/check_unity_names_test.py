#!/usr/bin/env python3
"""The check of names shared by files compiled together: planted in a small
folder, each kind of clash makes it fail, and what may be shared passes. All
cases run in this one process, as a Python start costs more than a case."""
import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True  # leave the source tree as it was
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_unity_names  # noqa: E402

failures = []


def outcome(root):
    return "fail" if any(True for _ in check_unity_names.clashes(root)) else "pass"


def expect(want, arguments, a_line, b_line):
    """Two files of a test program: tests/x/a_test.cpp and b_test.cpp."""
    with tempfile.TemporaryDirectory() as tree:
        folder = pathlib.Path(tree, "tests", "x")
        folder.mkdir(parents=True)
        (folder / "CMakeLists.txt").write_text(f"krv_test({arguments})\n")
        (folder / "a_test.cpp").write_text(a_line + "\n")
        (folder / "b_test.cpp").write_text(b_line + "\n")
        got = outcome(pathlib.Path(tree, "tests"))
    if got != want:
        failures.append(f"expected {want}, got {got}: krv_test({arguments}): {a_line!r} / {b_line!r}")


def expect_library(want, arguments, a_lines, b_lines):
    """A library folder, src/x/a.cpp and src/x/sub/b.cpp, each line inside the
    file's anonymous namespace in krv: with RECURSIVE the folders below are
    compiled with it, and SEPARATE names files by their path from the folder."""
    def text(lines):
        return f"namespace krv {{\nnamespace {{\n{lines}\n}}  // namespace\n}}  // namespace krv\n"
    with tempfile.TemporaryDirectory() as tree:
        folder = pathlib.Path(tree, "src", "x")
        (folder / "sub").mkdir(parents=True)
        (folder / "CMakeLists.txt").write_text(f"krv_object_library({arguments})\n")
        (folder / "a.cpp").write_text(text(a_lines))
        (folder / "sub" / "b.cpp").write_text(text(b_lines))
        got = outcome(pathlib.Path(tree, "src"))
    if got != want:
        failures.append(f"expected {want}, got {got}: krv_object_library({arguments}): {a_lines!r} / {b_lines!r}")


expect("fail", "x_test", "int helper(int a) {", "std::string helper(std::string_view a) {")
expect("fail", "x_test", "constexpr int32_t kModule = 1;", "constexpr int32_t kModule = 2;")
expect("fail", "x_test", 'const std::string key = "A";', 'const Bytes key = bytes_of("A");')
expect("fail", "x_test", "struct Step {", "struct Step {")
expect("fail", "x_test", "using V3 = std::array<float, 3>;", "using V3 = std::array<double, 3>;")
expect("fail", "x_test LINK krv", "static bool fault_reported(int line) {",
       "bool fault_reported(const std::string& place) {")

expect("pass", "x_test SEPARATE b_test.cpp", "int helper(int a) {", "int helper(int a) {")
expect("pass", "x_test", "using Lines = std::vector<std::string>;", "using Lines = std::vector<std::string>;")
expect("pass", "x_test", "int helper(int a);", "int helper(int a);")
expect("pass", "x_test", "    int helper(int a) {", "    int helper(int a) {")
expect("pass", "x_test", "TEST(A, B) {", "TEST(A, C) {")
expect("pass", "x_test", "int helper(int a) {", "int other(int a) {")

expect_library("fail", "x RECURSIVE", "bool refuse(int32_t& status) {", "void refuse(int32_t code, int32_t& status) {")
expect_library("fail", "x RECURSIVE", "constexpr int32_t kTrue = -1;", "constexpr int32_t kTrue = -1;")
expect_library("fail", "x RECURSIVE", "constexpr std::array<uint64_t, kLast + 1> kPowers = {",
               "constexpr std::array<uint32_t, 14> kPowers = {")
expect_library("fail", "x RECURSIVE SEPARATE b.cpp", "int helper(int a) {", "int helper(int a) {")
expect_library("pass", "x", "int helper(int a) {", "int helper(int a) {")
expect_library("pass", "x RECURSIVE SEPARATE sub/b.cpp", "int helper(int a) {", "int helper(int a) {")
expect_library("pass", "x RECURSIVE LINK y SEPARATE sub/b.cpp", "int helper(int a) {", "int helper(int a) {")
# A using-declaration carries into the next files of a unit: it clashes with
# another file's own name, not with what it names.
expect_library("fail", "x RECURSIVE", "using fecs::Piece;", "struct Piece {")
expect_library("fail", "x RECURSIVE", "using fecs::Piece;", "using layout::Piece;")
expect_library("pass", "x RECURSIVE", "using bridges::outcome;",
               "}  // namespace\nnamespace bridges {\nint outcome(int a) {\n}\n}  // namespace bridges\nnamespace {")
expect_library("pass", "x RECURSIVE", "using bridges::outcome;", "using bridges::outcome;")

# A folder without a test program or library folder is not looked at.
with tempfile.TemporaryDirectory() as tree:
    folder = pathlib.Path(tree, "tests", "y")
    folder.mkdir(parents=True)
    (folder / "CMakeLists.txt").write_text("add_library(y STATIC a.cpp)\n")
    (folder / "a.cpp").write_text("int helper(int a) {\n")
    (folder / "b.cpp").write_text("int helper(int a) {\n")
    if outcome(pathlib.Path(tree, "tests")) != "pass":
        failures.append("a folder without krv_test was checked")

for failure in failures:
    print(failure)
print(f"{len(failures)} case(s) failed" if failures else "all cases passed")
sys.exit(1 if failures else 0)
