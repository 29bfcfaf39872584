#!/usr/bin/env python3
"""The library's folders and the test programs compile their files several to
a unit, so two files of one folder that define the same name at namespace
scope (in an anonymous namespace too) would share it: a clash stops the
build, but an overload or a helper of another signature could be picked
silently. This lists every such name (identical type aliases aside) among the
files a folder compiles together (krv_object_library, with RECURSIVE the
folders below too, or krv_test), and fails when there is one. A file named in
the folder's SEPARATE list is compiled alone.

usage: check_unity_names.py <folder>...   (src/ and tests/ of the project)"""
import collections
import pathlib
import re
import sys

FUNCTION = re.compile(r"^(?:(?:static|inline|constexpr)\s+|template\s*<[^>]*>\s*)*"
                      r"[A-Za-z_][\w:<>,*&\s]*?[\s*&]([A-Za-z_]\w*)\s*\(")
VARIABLE = re.compile(r"^(?:(?:static|inline|constexpr|const|thread_local)\s+)*"
                      r"[A-Za-z_][\w:<>,*&\s+-]*?[\s*&]([A-Za-z_]\w*)\s*(?:=|\{|\[)")
TYPE = re.compile(r"^(?:struct|class|enum(?:\s+class)?|union)\s+([A-Za-z_]\w*)")
ALIAS = re.compile(r"^using\s+([A-Za-z_]\w*)\s*=\s*(.*?);")
# "using ns::Name;" brings Name into the enclosing namespace, where it meets
# the next files' own names.
USING = re.compile(r"^using\s+((?:[A-Za-z_]\w*)?::(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*))\s*;")
NOT_NAMES = {"if", "for", "while", "switch", "return", "sizeof", "main",
             "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "INSTANTIATE_TEST_SUITE_P"}
SKIPPED_STARTS = (" ", "\t", "#", "//", "}", "namespace", "return", "TEST", "INSTANTIATE")


def program(cmake_text):
    """(files named in SEPARATE, whether folders below count), or None when
    the folder makes neither a library folder nor a test program."""
    call = re.search(r"(krv_test|krv_object_library)\(([^)]*)\)", cmake_text)
    if not call:
        return None
    words = call.group(2).split()
    separate = set()
    if "SEPARATE" in words:
        for word in words[words.index("SEPARATE") + 1:]:
            if word in ("LINK", "RECURSIVE"):
                break
            separate.add(word)
    return separate, "RECURSIVE" in words


NAMESPACE_OPEN = re.compile(r"^namespace\s*([\w:]*)\s*\{")
NAMESPACE_CLOSE = re.compile(r"^}\s*//\s*namespace")


def names_of(path):
    """Namespace-scope names the file defines: (name, alias target or None,
    the full names it may stand for). A using-declaration stands for the
    names its path reaches from the enclosing namespaces; an anonymous
    namespace is the file's own."""
    scopes = []
    for line in path.read_text(errors="replace").splitlines():
        opened = NAMESPACE_OPEN.match(line)
        if opened:
            scopes.append(opened.group(1) or f"(anonymous {path.name})")
            continue
        if NAMESPACE_CLOSE.match(line) and scopes:
            scopes.pop()
            continue
        if not line or line.startswith(SKIPPED_STARTS):
            continue
        enclosing = "::".join(part for scope in scopes for part in scope.split("::"))
        alias = ALIAS.match(line)
        if alias:
            yield alias.group(1), alias.group(2), {f"{enclosing}::{alias.group(1)}"}
            continue
        used = USING.match(line)
        if used:
            path_used = used.group(1).lstrip(":")
            reached = enclosing.split("::") if enclosing else []
            yield used.group(2), "using", {"::".join(reached[:depth] + [path_used])
                                           for depth in range(len(reached) + 1)}
            continue
        for pattern in (TYPE, FUNCTION, VARIABLE):
            found = pattern.match(line)
            if found:
                if found.group(1) not in NOT_NAMES and not (pattern is FUNCTION and line.rstrip().endswith(";")):
                    yield found.group(1), None, {f"{enclosing}::{found.group(1)}"}
                break


def entities(places):
    """The places of one name grouped by what they name: a using-declaration
    joins the definition or declaration it reaches; identical aliases are one."""
    groups = []
    for place in sorted(places, key=lambda p: p[1] == "using"):
        _, target, full = place
        for group in groups:
            if target == "using" and any(full & other[2] for other in group):
                group.append(place)
                break
            if target not in (None, "using") and all(other[1] == target for other in group):
                group.append(place)
                break
        else:
            groups.append([place])
    return groups


def clashes(root):
    for cmake in sorted(root.rglob("CMakeLists.txt")):
        found = program(cmake.read_text())
        if found is None:
            continue
        separate, recursive = found
        defined = collections.defaultdict(list)
        sources = cmake.parent.rglob("*.cpp") if recursive else cmake.parent.glob("*.cpp")
        for source in sorted(sources):
            name_in_folder = source.relative_to(cmake.parent).as_posix()
            if name_in_folder in separate:
                continue
            for name, target, full in names_of(source):
                defined[name].append((name_in_folder, target, frozenset(full)))
        for name, places in sorted(defined.items()):
            files = sorted({f for f, _, _ in places})
            if len(files) > 1 and len(entities(places)) > 1:
                yield cmake.parent, name, files


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = [clash for folder in sys.argv[1:] for clash in clashes(pathlib.Path(folder))]
    for folder, name, files in found:
        print(f"{folder}: '{name}' is defined in {', '.join(files)}: rename it or name all but one file in SEPARATE")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
