#!/usr/bin/env python3
"""Measures the goal'd benchmark pairs of bench/goals.tsv and writes the one
table of docs/benchmarks.md and the README's list of goals not yet met.

    scripts/bench-table.py BUILD [--only ID|PROGRAM,...] [--cores 10,11] [--repetitions 3]
                           [--timeout 900] [--all-cases] [--no-run] [--no-write]

BUILD is a release build with the benchmarks (-DKRV_BENCH=ON); the script
builds nothing. Each program asked for runs pinned to one of the cores
(`taskset -c`), one program a core at a time, with --benchmark_repetitions
and JSON output, `uptime`'s load read before and after it; its output and
that record are kept in BUILD/bench-table/. The rows of the programs run are
judged from them and their figures written to bench/figures.tsv, which keeps
every other row's last figures, so one program can be measured again alone.
--no-run judges the rows from the output already kept; --no-write prints the
verdicts and writes nothing.

Kinds of goal (bench/goals.tsv, one row a goal):
  ratio    the system's time over the baseline's, at most the goal
  faster   the baseline's time over the system's, at least the goal
  time     the system's time at most the goal ("3 ms", "0.5 s", "200 us")
  growth   system lists the cases at N, 10N, 100N (";" between them); each
           step's time ratio at most the goal
  hand     figures from elsewhere (a session under /usr/bin/time, the scale
           benchmark's report), kept by hand in the row's own columns
A case is a Google Benchmark run name; "NAME@FIELD" takes another number of
its JSON entry (a counter) in place of its real time. The figure is the ratio
of the medians; the range is that of the repetitions' own ratios (paired by
repetition), and a range that crosses the goal is a miss.
"""
import argparse
import concurrent.futures
import csv
import datetime
import json
import os
import pathlib
import re
import statistics
import subprocess
import sys
import threading

ROOT = pathlib.Path(__file__).resolve().parent.parent
GOALS = ROOT / "bench" / "goals.tsv"
FIGURES = ROOT / "bench" / "figures.tsv"
DOC = ROOT / "docs" / "benchmarks.md"
README = ROOT / "README.md"

GOAL_COLUMNS = ["id", "program", "system", "baseline", "kind", "goal", "work", "baseline_does",
                "holds_back", "figure", "verdict", "load", "date"]
FIGURE_COLUMNS = ["id", "figure", "verdict", "load", "date"]
TABLE_BEGIN, TABLE_END = "<!-- bench-table begin -->", "<!-- bench-table end -->"
NOT_YET_BEGIN, NOT_YET_END = "<!-- not-yet begin -->", "<!-- not-yet end -->"
KINDS = ("ratio", "faster", "time", "growth", "hand")
UNITS = {"ns": 1.0, "us": 1e3, "µs": 1e3, "ms": 1e6, "s": 1e9}


# ---------------------------------------------------------------- files

def read_tsv(path, columns):
    if not path.exists():
        return []
    with open(path, newline="", encoding="utf-8") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    rows = []
    for record in csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE):
        if record == columns:
            continue
        record += [""] * (len(columns) - len(record))
        rows.append(dict(zip(columns, record)))
    return rows


def write_tsv(path, columns, rows, header_comment):
    with open(path, "w", encoding="utf-8") as f:
        f.write(header_comment)
        f.write("\t".join(columns) + "\n")
        for row in rows:
            f.write("\t".join(row.get(c, "") for c in columns) + "\n")


def check_goals(goals):
    problems, seen = [], set()
    for row in goals:
        if row["id"] in seen:
            problems.append(f"{row['id']}: listed twice")
        seen.add(row["id"])
        if row["kind"] not in KINDS:
            problems.append(f"{row['id']}: unknown kind {row['kind']!r}")
        elif row["kind"] != "hand":
            if not row["program"] or not row["system"]:
                problems.append(f"{row['id']}: no program or system case")
            if row["kind"] in ("ratio", "faster") and not row["baseline"]:
                problems.append(f"{row['id']}: no baseline case")
            try:
                goal_value(row)
            except ValueError as e:
                problems.append(f"{row['id']}: {e}")
    return problems


# ---------------------------------------------------------------- running

def program_key(spec):
    """The name a program's kept output goes by: its words joined, so that one program
    run with other arguments (a generated plant, another size) is kept apart."""
    return re.sub(r"[^A-Za-z0-9_.=-]+", "_", spec.strip()).replace("--", "")


def find_program(build, name):
    for path in sorted(pathlib.Path(build, "bench").rglob(name)):
        if path.is_file() and os.access(path, os.X_OK):
            return path
    return None


def load_average():
    text = subprocess.run(["uptime"], capture_output=True, text=True).stdout
    match = re.search(r"load average:\s*([\d.,]+)", text)
    return match.group(1).rstrip(",") if match else "?"


def utc_now():
    return datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def case_filter(cases):
    """A --benchmark_filter that runs only the rows' cases (a case's arguments may follow)."""
    names = sorted({strip_decorations(c.partition("@")[0]) for c in cases})
    # escape only what the benchmark library's regular expressions give a meaning to
    escaped = (re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", n) for n in names)
    return "^(" + "|".join(escaped) + ")(/.*)?$"


def run_program(build, spec, cases, core, repetitions, timeout, out):
    name, *arguments = spec.split()
    key = program_key(spec)
    path = find_program(build, name)
    meta = {"program": spec, "core": core, "repetitions": repetitions}
    (out / (key + ".json")).unlink(missing_ok=True)  # a run that writes nothing leaves nothing stale
    meta["load_before"], meta["start"] = load_average(), utc_now()
    if path is None:
        meta.update(rc="missing", load_after=meta["load_before"], end=meta["start"])
    else:
        command = ["taskset", "-c", str(core), str(path), *arguments,
                   f"--benchmark_repetitions={repetitions}", "--benchmark_format=json",
                   f"--benchmark_out={out / (key + '.json')}", "--benchmark_out_format=json"]
        if cases:
            command.append(f"--benchmark_filter={case_filter(cases)}")
        try:
            with open(out / (key + ".stderr"), "w") as err:
                meta["rc"] = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=err,
                                            timeout=timeout, cwd=build).returncode
        except subprocess.TimeoutExpired:
            meta["rc"] = "timeout"
        meta["load_after"], meta["end"] = load_average(), utc_now()
    (out / (key + ".meta.json")).write_text(json.dumps(meta) + "\n")
    print(f"{spec}: rc {meta['rc']}, load {meta['load_before']} to {meta['load_after']}", flush=True)


def run_programs(build, programs, cores, repetitions, timeout, out):
    """programs: {program spec: the cases its rows ask for (empty: all of them)}."""
    out.mkdir(parents=True, exist_ok=True)
    queue = sorted(programs)
    taking = threading.Lock()

    def worker(core):
        while True:
            with taking:
                if not queue:
                    return
                spec = queue.pop(0)
            run_program(build, spec, programs[spec], core, repetitions, timeout, out)

    with concurrent.futures.ThreadPoolExecutor(len(cores)) as pool:
        for failure in [pool.submit(worker, c) for c in cores]:
            failure.result()


# ---------------------------------------------------------------- judging

def strip_decorations(name):
    return re.sub(r"/(iterations:\d+|repeats:\d+|min_time:[\d.]+s?|real_time|manual_time|process_time)", "", name)


class Output:
    """One program's kept output: every repetition of every case."""

    def __init__(self, data, meta):
        self.meta = meta
        self.runs, self.errors = {}, {}
        medians = {}
        for entry in data.get("benchmarks", []):
            name = entry.get("run_name", entry.get("name", ""))
            if entry.get("run_type") == "aggregate":
                if entry.get("aggregate_name") == "median":
                    medians[name] = entry
                continue
            if entry.get("error_occurred"):
                self.errors[name] = entry.get("error_message", "error")
                continue
            self.runs.setdefault(name, []).append(entry)
        # a benchmark that reports its aggregates alone leaves only its median
        self.medians_only = {n for n in medians if n not in self.runs}
        for name in self.medians_only:
            self.runs[name] = [medians[name]]

    def lookup(self, case):
        name, _, field = case.partition("@")
        for table in (self.runs, self.errors):
            if name in table:
                return table, name, field
            loose = [n for n in table if strip_decorations(n) == strip_decorations(name)]
            if len(loose) == 1:
                return table, loose[0], field
        return None, name, field

    def values(self, case):
        """The case's repetitions in one unit (ns, or the counter's own), or a text
        saying why there are none."""
        table, name, field = self.lookup(case)
        if table is None:
            return f"{name} not in the output"
        if table is self.errors:
            return f"{name} fails: {self.errors[name]}"
        out = []
        for entry in sorted(table[name], key=lambda e: e.get("repetition_index", 0)):
            if field:
                if field not in entry:
                    return f"{name} has no {field}"
                out.append(float(entry[field]))
            else:
                out.append(float(entry["real_time"]) * UNITS.get(entry.get("time_unit", "ns"), 1.0))
        return out


def goal_value(row):
    goal = row["goal"].strip()
    if row["kind"] == "hand":
        return goal
    if row["kind"] == "time":
        match = re.fullmatch(r"([\d.]+)\s*(ns|us|µs|ms|s)", goal)
        if not match:
            raise ValueError(f"a time goal needs a unit: {goal!r}")
        return float(match.group(1)) * UNITS[match.group(2)]
    try:
        return float(goal)
    except ValueError:
        raise ValueError(f"goal is not a number: {goal!r}") from None


def number(x):
    if x == 0:
        return "0"
    if abs(x) >= 100:
        return f"{x:,.0f}"
    if abs(x) >= 10:
        return f"{x:.1f}"
    if abs(x) >= 1:
        return f"{x:.2f}"
    return f"{x:.3g}"


def duration(ns, counter=False):
    if counter:
        return number(ns)
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{number(ns / scale)} {unit}"
    return f"{number(ns)} ns"


def cases_of(text):
    return [c.strip() for c in text.split(";") if c.strip()]


def pair_figure(kind, system, baseline):
    """(figure, the repetitions' range, met) of one system case beside its baseline."""
    if kind == "ratio":
        ratios = [s / b for s, b in zip(system, baseline)]
        return statistics.median(system) / statistics.median(baseline), ratios
    ratios = [b / s for s, b in zip(system, baseline)]
    return statistics.median(baseline) / statistics.median(system), ratios


def judge(row, output):
    """(figure text, verdict) of a measured row from its program's output. A row of
    several cases (";" between them) shows its worst case and is met when all are."""
    if output is None:
        return "not measured", "missing"
    rc = output.meta.get("rc")
    if rc in ("missing", "timeout"):
        return f"program {'not built' if rc == 'missing' else 'timed out'}", "fails"
    kind, goal = row["kind"], goal_value(row)
    once = " (one run)" if output.meta.get("repetitions") == 1 else ""
    system_cases, baseline_cases = cases_of(row["system"]), cases_of(row["baseline"])
    if kind in ("ratio", "faster") and len(system_cases) != len(baseline_cases):
        return "the row's system and baseline cases differ in number", "fails"
    series = [output.values(c) for c in system_cases + (baseline_cases if kind in ("ratio", "faster") else [])]
    broken = [s for s in series if isinstance(s, str)]
    if broken:
        ended = f" (the program ended with status {rc})" if rc not in (0, None) else ""
        return "; ".join(broken) + ended, "fails"
    counter = "@" in row["system"]
    several = f", worst of {len(system_cases)}" if len(system_cases) > 1 else ""
    if any(output.lookup(c)[1] in output.medians_only for c in system_cases + baseline_cases):
        once += " (medians alone: the program reports no repetitions)"
    if kind == "time":
        worst = max(series, key=statistics.median)
        text = (f"{duration(statistics.median(worst), counter)} ({duration(min(worst), counter)} to "
                f"{duration(max(worst), counter)}{several})")
        met = all(max(s) <= goal for s in series)
        return text + once, "met" if met else "missed"
    if kind == "growth":
        steps, met = [], True
        for low, high in zip(series, series[1:]):
            ratios = [h / l for l, h in zip(low, high)]
            steps.append(f"{number(statistics.median(high) / statistics.median(low))}"
                         f" ({number(min(ratios))} to {number(max(ratios))})")
            met = met and max(ratios) <= goal
        times = ", ".join(duration(statistics.median(s), counter) for s in series)
        return f"{times}: steps {', '.join(steps)}{once}", "met" if met else "missed"
    count = len(system_cases)
    pairs = []
    for system, baseline in zip(series[:count], series[count:]):
        figure, ratios = pair_figure(kind, system, baseline)
        met = max(ratios) <= goal if kind == "ratio" else min(ratios) >= goal
        # the worst pair: the highest ratio, or the smallest gain
        badness = figure if kind == "ratio" else -figure
        pairs.append((not met, badness, figure, ratios, system, baseline))
    _, _, figure, ratios, system, baseline = max(pairs, key=lambda p: (p[0], p[1]))
    text = (f"{duration(statistics.median(system), counter)} against "
            f"{duration(statistics.median(baseline), '@' in row['baseline'])}: "
            f"{number(figure)}{' times faster' if kind == 'faster' else ''}"
            f" ({number(min(ratios))} to {number(max(ratios))}{several})")
    return text + once, "missed" if any(p[0] for p in pairs) else "met"


def read_output(out, program):
    program = program_key(program)
    meta_path = out / (program + ".meta.json")
    if not meta_path.exists():
        return None
    meta = json.loads(meta_path.read_text())
    data = {}
    json_path = out / (program + ".json")
    if meta.get("rc") not in ("missing", "timeout") and json_path.exists():
        try:
            data = json.loads(json_path.read_text())
        except json.JSONDecodeError:
            data = {}  # a program that died mid-run: its cases show as missing
    return Output(data, meta)


def first_number(text):
    """The one-minute figure of a load (the kept records may hold all three)."""
    match = re.match(r"[\d.]+", str(text).strip())
    return match.group(0) if match else "?"


def measured_row(row, output):
    figure, verdict = judge(row, output)
    if output is None:
        return {"id": row["id"], "figure": figure, "verdict": verdict, "load": "", "date": ""}
    meta = output.meta
    before, after = (first_number(meta.get(k, "?")) for k in ("load_before", "load_after"))
    load = before if after in ("?", before) else f"{before} to {after}"
    date = meta.get("start", "")[:16].replace("T", " ")
    return {"id": row["id"], "figure": figure, "verdict": verdict, "load": load, "date": date}


# ---------------------------------------------------------------- rendering

def cell(text):
    return text.replace("|", "\\|").strip() or "—"


def goal_text(row):
    goal = row["goal"]
    return {"ratio": f"at most {goal}", "faster": f"{goal} times faster", "time": f"at most {goal}",
            "growth": f"each step at most {goal}"}.get(row["kind"], goal)


def current(goals, figures):
    by_id = {f["id"]: f for f in figures}
    table = []
    for row in goals:
        if row["kind"] == "hand":
            result = {k: row[k] for k in ("figure", "verdict", "load", "date")}
        else:
            result = by_id.get(row["id"], {"figure": "not measured", "verdict": "missing",
                                           "load": "", "date": ""})
        table.append((row, result))
    return table


def case_text(program, cases):
    names = cases_of(cases)
    if not names:
        return f"`{program}`" if program else ""
    return f"`{program}`, " + (f"`{names[0]}`" if len(names) == 1 else f"{len(names)} cases")


def render_table(table):
    lines = ["| id | benchmark | baseline | figure | goal | met or missed | load | date (UTC) |",
             "|---|---|---|---|---|---|---|---|"]
    for row, result in table:
        where = case_text(row["program"], row["system"])
        if row["kind"] == "hand":
            where += ", kept by hand" if where else "kept by hand"
        bench = f"{row['work']} ({where})"
        baseline = row["baseline_does"]
        if row["baseline"]:
            names = cases_of(row["baseline"])
            shown = f"`{names[0]}`" if len(set(names)) == 1 else f"{len(names)} cases"
            baseline = f"{baseline} ({shown})" if baseline and baseline != "—" else shown
        lines.append("| " + " | ".join(cell(x) for x in (
            row["id"], bench, baseline, result["figure"], goal_text(row), result["verdict"],
            result["load"], result["date"])) + " |")
    missed = [(r, x) for r, x in table if x["verdict"] != "met"]
    met = len(table) - len(missed)
    lines += ["", f"{len(table)} goals: {met} met, {len(missed)} missed or not measured.", ""]
    failing = [(r, x) for r, x in missed if x["verdict"] != "missing"]
    if failing:
        lines += ["What holds back each goal not met:", ""]
        for row, result in failing:
            reason = row["holds_back"] or "not yet profiled"
            lines.append(f"- `{row['id']}` ({result['verdict']}): {reason}")
    unmeasured = [r["id"] for r, x in missed if x["verdict"] == "missing"]
    if unmeasured:
        lines += ["", "Not measured yet: " + ", ".join(f"`{i}`" for i in unmeasured) + "."]
    return "\n".join(lines)


def areas():
    """Each benchmark program's area: the folder of bench/ that builds it."""
    found = {}
    for listing in (ROOT / "bench").glob("*/**/CMakeLists.txt"):
        area = listing.relative_to(ROOT / "bench").parts[0]
        for name in re.findall(r"krv_benchmark\(\s*([A-Za-z0-9_]+)", listing.read_text()):
            found[name] = area
    return found


def short_figure(result):
    """The figure's ratio or time without the times it came from, and its range."""
    if result["verdict"] in ("fails", "missing"):
        return {"fails": "the benchmark fails", "missing": "not measured"}[result["verdict"]], ""
    match = re.search(r": ([^ ]+(?: times faster)?) \((\S+ to \S+?)(?:, worst of \d+)?\)", result["figure"])
    return (match.group(1), f"range {match.group(2)}; ") if match else (result["figure"], "")


def render_not_yet(table, area_of):
    missed = [(r, x) for r, x in table if x["verdict"] != "met"]
    if not missed:
        return "Every speed goal of `docs/benchmarks.md` is met."
    groups = {}
    for row, result in missed:
        program = row["program"].split(" ")[0]
        prefix = program.split("_")[0]
        area = area_of.get(program) or (prefix if (ROOT / "bench" / prefix).is_dir() else "module")
        figure, spread = (result["figure"], "") if row["kind"] == "hand" else short_figure(result)
        groups.setdefault(area, []).append(f"`{row['id']}` {figure} ({spread}goal {goal_text(row)})")
    lines = [f"These speed goals of `docs/benchmarks.md` are not met ({len(missed)} of {len(table)};"
             " each named by its row there, with its figure and goal):"]
    for area in sorted(groups):
        lines.append(f"- {area}: " + "; ".join(groups[area]) + ".")
    return "\n".join(lines)


def replace_between(text, begin, end, body, path):
    start, stop = text.find(begin), text.find(end)
    if start < 0 or stop < start:
        raise SystemExit(f"{path}: markers {begin} ... {end} not found")
    return text[:start + len(begin)] + "\n" + body + "\n" + text[stop:]


# ---------------------------------------------------------------- main

def selected(goals, only):
    """The rows asked for and their programs, each with the cases its rows need."""
    asked = {x.strip() for x in only.split(",") if x.strip()} if only else set()
    rows = [g for g in goals if not asked or g["id"] in asked or g["program"] in asked
            or g["program"].split()[0] in asked]
    programs = {}
    for row in rows:
        if row["kind"] != "hand":
            programs.setdefault(row["program"], set()).update(
                cases_of(row["system"]) + cases_of(row["baseline"]))
    known = {g["id"] for g in goals} | {g["program"] for g in goals} | {g["program"].split()[0] for g in goals}
    unknown = asked - known
    if unknown:
        raise SystemExit("no such row or program: " + ", ".join(sorted(unknown)))
    return rows, programs


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="release build directory with the benchmarks")
    parser.add_argument("--only", help="row ids or program names, comma-separated")
    parser.add_argument("--cores", default="10", help="cores to pin to, one program a core (10,11)")
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=900, help="seconds a program may take")
    parser.add_argument("--no-run", action="store_true", help="judge from the output kept in BUILD")
    parser.add_argument("--no-write", action="store_true", help="print the verdicts only")
    parser.add_argument("--all-cases", action="store_true", help="run every case, not only the rows'")
    args = parser.parse_args(argv)

    goals = read_tsv(GOALS, GOAL_COLUMNS)
    problems = check_goals(goals)
    if problems:
        raise SystemExit("bench/goals.tsv:\n  " + "\n  ".join(problems))
    rows, programs = selected(goals, args.only)
    build = pathlib.Path(args.build).resolve()
    out = build / "bench-table"
    if not args.no_run:
        wanted = {p: (set() if args.all_cases else cases) for p, cases in programs.items()}
        run_programs(build, wanted, [int(c) for c in args.cores.split(",")], args.repetitions,
                     args.timeout, out)
    outputs = {p: read_output(out, p) for p in programs}
    kept = {f["id"]: f for f in read_tsv(FIGURES, FIGURE_COLUMNS)}
    fresh = {}
    for row in rows:
        if row["kind"] == "hand":
            continue
        if outputs.get(row["program"]) is None and row["id"] in kept:
            continue  # nothing kept of its program in this build: its last figures stand
        fresh[row["id"]] = measured_row(row, outputs.get(row["program"]))
    for result in fresh.values():
        print(f"{result['id']}: {result['verdict']}: {result['figure']}")
    if args.no_write:
        return 0
    figures = [f for f in kept.values() if f["id"] not in fresh]
    figures += fresh.values()
    order = {g["id"]: n for n, g in enumerate(goals)}
    figures = sorted((f for f in figures if f["id"] in order), key=lambda f: order[f["id"]])
    write_tsv(FIGURES, FIGURE_COLUMNS, figures,
              "# Last figures of bench/goals.tsv's measured rows, written by scripts/bench-table.py.\n")
    table = current(goals, figures)
    DOC.write_text(replace_between(DOC.read_text(), TABLE_BEGIN, TABLE_END, render_table(table), DOC))
    README.write_text(replace_between(README.read_text(), NOT_YET_BEGIN, NOT_YET_END,
                                      render_not_yet(table, areas()), README))
    return 0


if __name__ == "__main__":
    sys.exit(main())
