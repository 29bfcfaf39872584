#!/usr/bin/env python3
"""scripts/bench-table.py's judging and writing on a small kept output
(fixture.json: three repetitions of a few cases, one failing): each kind of
goal, a range that crosses its goal, a failing, a missing and an unmeasured
case, and the table and the README's list written between their markers with
no row dropped. All cases run in this one process."""
import importlib.util
import json
import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True  # leave the source tree as it was
HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parents[2] / "scripts" / "bench-table.py"
spec = importlib.util.spec_from_file_location("bench_table", SCRIPT)
bench_table = importlib.util.module_from_spec(spec)
spec.loader.exec_module(bench_table)

failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: expected {want!r}, got {got!r}")


def row(id_, kind, goal, system, baseline="", program="demo_bench --model=plant"):
    r = dict.fromkeys(bench_table.GOAL_COLUMNS, "")
    r.update(id=id_, program=program, system=system, baseline=baseline, kind=kind, goal=goal,
             work=f"work of {id_}")
    return r


with tempfile.TemporaryDirectory() as folder:
    out = pathlib.Path(folder)
    key = bench_table.program_key("demo_bench --model=plant")
    (out / f"{key}.json").write_text((HERE / "fixture.json").read_text())
    (out / f"{key}.meta.json").write_text(json.dumps(
        {"program": "demo_bench --model=plant", "rc": 1, "repetitions": 3, "start": "2027-01-03T04:00:00Z",
         "load_before": "8.50, 7.00, 6.00", "load_after": "9.25"}))
    output = bench_table.read_output(out, "demo_bench --model=plant")
    absent = bench_table.read_output(out, "other_bench")

rows = [
    # name decorations (/iterations:N) are matched loosely; the median ratio is 2.1
    row("ratio-met", "ratio", "2.5", "Ours", "Plain"),
    row("ratio-crossing", "ratio", "3", "Crossing", "CrossingBase"),  # 3.0 median, range 2.9 to 3.1
    row("faster", "faster", "2", "Plain", "Ours"),
    row("several", "ratio", "2.5", "Crossing;Ours", "CrossingBase;Plain"),  # the worst pair shown
    row("time", "time", "25 us", "Ours"),
    row("time-counter", "time", "8 ns", "Counted@bytes"),  # a counter in place of the time
    row("growth", "growth", "12", "Grow/1000;Grow/10000;Grow/100000"),  # the second step reaches 13
    row("failing", "ratio", "2", "Broken", "Plain"),
    row("missing", "ratio", "2", "NotThere", "Plain"),
    row("uneven", "ratio", "2", "Ours;Crossing", "Plain"),
    row("aggregated", "time", "5 ms", "Aggregated"),  # a program that reports its median alone
]
verdicts = {r["id"]: bench_table.judge(r, output) for r in rows}
expect("ratio met", verdicts["ratio-met"], ("21.0 µs against 10.0 µs: 2.10 (2.00 to 2.20)", "met"))
expect("a range crossing the goal", verdicts["ratio-crossing"][1], "missed")
expect("faster", verdicts["faster"], ("10.0 µs against 21.0 µs: 2.10 times faster (2.00 to 2.20)", "met"))
expect("several cases", verdicts["several"], ("30.0 ns against 10.0 ns: 3.00 (2.90 to 3.10, worst of 2)", "missed"))
expect("time", verdicts["time"], ("21.0 µs (20.0 µs to 22.0 µs)", "met"))
expect("time of a counter", verdicts["time-counter"][1], "met")
expect("growth", verdicts["growth"][1], "missed")
expect("growth steps", "steps 10.5 (10.0 to 11.0), 10.5 (10.0 to 13.0)" in verdicts["growth"][0], True)
expect("failing case", verdicts["failing"], ("Broken fails: the fence found nothing (the program ended with status 1)", "fails"))
expect("missing case", verdicts["missing"], ("NotThere not in the output (the program ended with status 1)", "fails"))
expect("uneven pairs", verdicts["uneven"][1], "fails")
expect("median alone", verdicts["aggregated"],
       ("4.00 ms (4.00 ms to 4.00 ms) (medians alone: the program reports no repetitions)", "met"))
expect("unmeasured program", bench_table.judge(rows[0], absent), ("not measured", "missing"))
expect("a row's load and date", {k: v for k, v in bench_table.measured_row(rows[0], output).items()
                                 if k in ("load", "date")}, {"load": "8.50 to 9.25", "date": "2027-01-03 04:00"})
for bad, problem in ((row("x", "ratio", "2", "A"), "no baseline case"), (row("x", "time", "3", "A"), "a unit"),
                     (row("x", "fastest", "2", "A", "B"), "unknown kind")):
    expect(f"goal list check: {problem}", any(problem in p for p in bench_table.check_goals([bad])), True)

# every row shown, the hand row with its own figures; the missed ones in the README's list
hand = row("by-hand", "hand", "12", "", program="")
hand.update(figure="10.4", verdict="met", load="11", date="2027-01-03")
figures = [bench_table.measured_row(r, output) for r in rows if r["id"] != "uneven"]
table = bench_table.current(rows + [hand], figures)
rendered = bench_table.render_table(table)
for r in rows + [hand]:
    expect(f"row {r['id']} in the table", f"| {r['id']} |" in rendered, True)
expect("the uneven row, never measured, is named", "Not measured yet: `uneven`." in rendered, True)
expect("a failing row's reason", "- `failing` (fails): not yet profiled" in rendered, True)
not_yet = bench_table.render_not_yet(table, {"demo_bench": "graphics"})
for id_ in ("ratio-crossing", "several", "growth", "failing", "missing", "uneven"):
    expect(f"{id_} in Not yet", f"`{id_}`" in not_yet, True)
expect("grouped by area", not_yet.splitlines()[1].startswith("- graphics: `ratio-crossing` 3.00 (range 2.90 to 3.10; goal at most 3)"), True)
expect("a figure in thousands", bench_table.short_figure(
    {"verdict": "missed", "figure": "8.44 ms against 1.67 µs: 5,051 (5,035 to 5,052, worst of 2)"}),
    ("5,051", "range 5,035 to 5,052; "))
expect("the failing row", "`failing` the benchmark fails (goal at most 2)" in not_yet, True)
for id_ in ("ratio-met", "faster", "time", "by-hand"):
    expect(f"{id_} not in Not yet", f"`{id_}`" in not_yet, False)

# only the text between the markers changes; a file without them is refused
text = f"before\n{bench_table.TABLE_BEGIN}\nold table\n{bench_table.TABLE_END}\nafter\n"
expect("between markers", bench_table.replace_between(text, bench_table.TABLE_BEGIN, bench_table.TABLE_END,
                                                      "new", "doc"),
       f"before\n{bench_table.TABLE_BEGIN}\nnew\n{bench_table.TABLE_END}\nafter\n")
try:
    bench_table.replace_between("no markers", bench_table.TABLE_BEGIN, bench_table.TABLE_END, "new", "doc")
    failures.append("a file without markers was written")
except SystemExit:
    pass

# --only by row id or by program; the filter runs just the rows' cases
picked, programs = bench_table.selected(rows, "demo_bench")
expect("--only a program", (len(picked), sorted(programs)), (len(rows), ["demo_bench --model=plant"]))
expect("the cases' filter", bench_table.case_filter({"Grow/1000", "Ours/iterations:100", "Counted@bytes",
                                                     "ciphra/DES-CBC", "Read<float>", "a.b"}),
       r"^(Counted|Grow/1000|Ours|Read<float>|a\.b|ciphra/DES-CBC)(/.*)?$")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("bench-table: all cases passed")
