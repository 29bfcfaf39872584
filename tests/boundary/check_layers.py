#!/usr/bin/env python3
"""Keeps the layering of src/ visible. The folders are ranked bottom-up by the
numbered list under "## Layers" in docs/architecture.md (an item names its
folders in backquotes before a colon; folders of one item include each other
freely); a file belongs to the longest listed folder its path begins with.
An include from a folder to one ranked above it must be named in
docs/upward-includes.txt as "<file> -> <header>", paths from src/ ('#' starts
a comment); the check fails on one that is not, on an entry that no longer is
such an include (the list only shrinks), and on a folder of src/ that has
sources but no rank.

usage: check_layers.py <project folder>"""
import pathlib
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LAYER_ITEM = re.compile(r"^\d+\.\s+((?:`[^`]+`(?:,\s*)?)+)(?::|$)")
ENTRY = re.compile(r"^(\S+)\s+->\s+(\S+)$")


def layers(architecture_text):
    """Rank of each folder (paths from src/), from the Layers section."""
    ranks = {}
    section = re.search(r"^## Layers\n(.*?)(?=^## |\Z)", architecture_text, re.M | re.S)
    if not section:
        return ranks
    rank = 0
    for line in section.group(1).splitlines():
        item = LAYER_ITEM.match(line)
        if item:
            rank += 1
            for folder in re.findall(r"`([^`]+)`", item.group(1)):
                ranks[folder.strip("/")] = rank
    return ranks


def folder_of(path, ranks):
    """The longest ranked folder that path (from src/) lies in, or None."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in ranks:
            return folder
        parts.pop()
    return None


def sources(src):
    return sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def upward_includes(src, ranks):
    """{(file, header): line number} of every include that reaches a higher
    layer, and the folders whose files have no layer."""
    found = {}
    unplaced = set()
    for path in sources(src):
        name = path.relative_to(src).as_posix()
        if "/" not in name:
            continue  # the library's own file at the top of src/
        folder = folder_of(name, ranks)
        if folder is None:
            unplaced.add(name.rsplit("/", 1)[0])
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            included = INCLUDE.match(line)
            if not included or not (src / included.group(1)).is_file():
                continue
            target = folder_of(included.group(1), ranks)
            if target is not None and ranks[target] > ranks[folder]:
                found.setdefault((name, included.group(1)), number)
    return found, unplaced


def listed(list_text):
    """The entries of the list, in order, and its malformed lines."""
    entries, malformed = [], []
    for number, line in enumerate(list_text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        entry = ENTRY.match(line)
        if entry:
            entries.append((entry.group(1), entry.group(2)))
        else:
            malformed.append((number, line))
    return entries, malformed


def problems(project):
    """Every breach as a line of text; none when the layering holds."""
    project = pathlib.Path(project)
    src = project / "src"
    architecture = project / "docs" / "architecture.md"
    list_file = project / "docs" / "upward-includes.txt"
    ranks = layers(architecture.read_text())
    if not ranks:
        return [f"{architecture}: no numbered list of folders under '## Layers'"]
    report = []
    for folder in sorted(ranks):
        if not (src / folder).is_dir():
            report.append(f"{architecture}: layer folder src/{folder} does not exist")
    found, unplaced = upward_includes(src, ranks)
    for folder in sorted(unplaced):
        report.append(f"src/{folder}: in no layer of {architecture.name}: add it to the Layers section")
    entries, malformed = listed(list_file.read_text())
    for number, line in malformed:
        report.append(f"{list_file}:{number}: not '<file> -> <header>': {line}")
    seen = set()
    for entry in entries:
        if entry in seen:
            report.append(f"{list_file}: listed twice: {entry[0]} -> {entry[1]}")
        elif entry not in found:
            report.append(f"{list_file}: {entry[0]} -> {entry[1]} is no longer an upward include: remove it")
        seen.add(entry)
    for (name, header), number in sorted(found.items()):
        if (name, header) not in seen:
            low, high = folder_of(name, ranks), folder_of(header, ranks)
            report.append(f"src/{name}:{number}: includes {header}: {low} lies below {high}, "
                          f"and {list_file.name} does not name it")
    return report


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    report = problems(sys.argv[1])
    for line in report:
        print(line)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
