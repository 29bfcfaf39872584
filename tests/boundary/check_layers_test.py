#!/usr/bin/env python3
"""The layer check itself, on a tiny project of its own made afresh in a
temporary folder for each case: an include planted from a lower folder into
a higher one fails until the list names it, a list entry that is no longer
such an include fails, and what the layers allow passes. All cases run in
this one process, as a Python start costs more than a case."""
import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True  # leave the source tree as it was
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

LAYERS = """# How it is put together

## Layers
From the bottom up:
1. `base`: the bottom.
2. `mid`, `peer`: one layer; they include each other freely.
3. `top`: above them, with `top/sub` ranked higher still.
4. `top/sub`: the highest.

## Next section
5. `mid`: not a layer, as it is outside the section.
"""

# The fake tree as it stands before a case plants anything: every include in
# it keeps to the layers.
TREE = {
    "src/krv_library.cpp": '#include "top/sub/s.h"\n',
    "src/base/b.h": "#pragma once\n",
    "src/base/b.cpp": '#include "base/b.h"\n',
    "src/base/deep/d.h": '#pragma once\n#include "base/b.h"\n',
    "src/mid/m.h": '#pragma once\n#include "base/deep/d.h"\n',
    "src/mid/m.cpp": '#include "mid/m.h"\n#include "peer/p.h"\n',
    "src/peer/p.h": '#pragma once\n#include "mid/m.h"\n',
    "src/top/t.h": "#pragma once\n",
    "src/top/t.cpp": '#include "top/t.h"\n#include "mid/m.h"\n#include "generated/tables.h"\n',
    "src/top/sub/s.h": '#pragma once\n#include "top/t.h"\n',
}

failures = []


def expect(want, case, files=None, listed="", layers=LAYERS):
    """want: None when the check must pass, else a text its report must hold.
    files: paths from the project mapped to their new text (None removes)."""
    with tempfile.TemporaryDirectory() as tree:
        root = pathlib.Path(tree)
        texts = dict(TREE)
        texts["docs/architecture.md"] = layers
        texts["docs/upward-includes.txt"] = "# what stays\n" + listed
        texts.update(files or {})
        for name, text in texts.items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
        report = check_layers.problems(root)
    if want is None and report:
        failures.append(f"{case}: expected to pass, got: {report}")
    elif want is not None and not any(want in line for line in report):
        failures.append(f"{case}: expected a report naming {want!r}, got: {report}")


PLANTED = {"src/base/b.cpp": '#include "base/b.h"\n#include "top/t.h"\n'}

expect(None, "the fake tree keeps to its layers")
expect("src/base/b.cpp:2: includes top/t.h: base lies below top", "an unlisted upward include", PLANTED)
expect(None, "a listed upward include", PLANTED, "base/b.cpp -> top/t.h  # the top's service\n")
expect("src/base/b.h:2: includes mid/m.h", "a header includes upward",
       {"src/base/b.h": '#pragma once\n#include "mid/m.h"\n'})
expect("top/t.cpp:3: includes top/sub/s.h: top lies below top/sub", "a folder below its own subfolder",
       {"src/top/t.cpp": '#include "top/t.h"\n#include "mid/m.h"\n#include "top/sub/s.h"\n'})
expect("src/base/deep/d.h:2: includes mid/m.h: base lies below mid", "a subfolder takes its folder's layer",
       {"src/base/deep/d.h": '#pragma once\n#include "mid/m.h"\n'})
expect(None, "an include inside a comment",
       {"src/base/b.cpp": '#include "base/b.h"\n// #include "top/t.h" once the top is built\n'})

# The list only shrinks: an entry that is no longer an upward include fails.
expect("base/b.cpp -> top/t.h is no longer an upward include", "a stale entry", None,
       "base/b.cpp -> top/t.h\n")
expect("mid/m.cpp -> base/b.h is no longer an upward include", "a listed downward include", None,
       "mid/m.cpp -> base/b.h\n")
expect("mid/m.cpp -> peer/p.h is no longer an upward include", "a listed include within a layer", None,
       "mid/m.cpp -> peer/p.h\n")
expect("base/b.cpp -> top/t.h is no longer an upward include", "an entry whose file is gone",
       {"src/base/b.cpp": None}, "base/b.cpp -> top/t.h\n")
expect("listed twice: base/b.cpp -> top/t.h", "an entry listed twice", PLANTED,
       "base/b.cpp -> top/t.h\nbase/b.cpp -> top/t.h\n")
expect("not '<file> -> <header>'", "a malformed entry", PLANTED, "base/b.cpp includes top/t.h\n")

# Every folder with sources has a layer, and every layer a folder.
expect("src/extra: in no layer", "a folder without a layer", {"src/extra/e.cpp": '#include "base/b.h"\n'})
expect("layer folder src/gone does not exist", "a layer without a folder", None, "",
       LAYERS.replace("4. `top/sub`", "4. `top/sub`, `gone`"))
expect("no numbered list of folders", "a document without layers", None, "", "# No layers here\n")

for failure in failures:
    print(failure)
print(f"{len(failures)} case(s) failed" if failures else "all cases passed")
sys.exit(1 if failures else 0)
