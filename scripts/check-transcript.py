#!/usr/bin/env python3
"""Compares what scripts/run.sh printed with the golden transcript of the main
job (tests/host/navigation_transcript.txt, whose head names the patterns of
the lines that change from run to run; a line "@NAME" stands for one line the
whole pattern NAME matches, every other line must match byte for byte).
run.sh's own lines come before krvhost's: they end at the first empty line.

usage: check-transcript.py <output of run.sh> <golden transcript>"""
import re
import sys


def expected(path):
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    patterns = {}
    for at, line in enumerate(lines):
        if line == "----":
            return patterns, lines[at + 1:]
        if line.startswith("pattern "):
            name, _, regex = line[len("pattern "):].partition(" ")
            patterns[name] = re.compile(regex)
    sys.exit(f"{path}: no line '----' ends the head")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    patterns, want = expected(sys.argv[2])
    got = open(sys.argv[1], encoding="utf-8", errors="replace").read().split("\n")
    if "" not in got:
        sys.exit("the output has no empty line after run.sh's own lines")
    got = got[got.index("") + 1:]
    for number, (line, model) in enumerate(zip(got, want), start=1):
        pattern = patterns.get(model[1:]) if model.startswith("@") else None
        if (pattern.fullmatch(line) is None) if pattern else line != model:
            sys.exit(f"transcript line {number}: got {line!r}, expected {model!r}")
    if len(got) != len(want):
        sys.exit(f"the transcript has {len(got)} lines, the golden one {len(want)}")
    print(f"the main job's transcript matches ({len(want)} lines)")


if __name__ == "__main__":
    main()
