"""The plot rows of the benchmark: `wellport plot` of a 10,000 m well of 40
curves at a 0.1524 m step, at 1:500 (about one sample per pixel row, so that
every sample is drawn) and at 1:5000 (where many samples share a row), with
the time of each (the median of several runs, in fresh processes) and the
size of the SVG it writes.

The goals are fixed figures, measured on this data set with the plot as it
was before its fills, backup traces and repeated legends (an optimised build
on the benchmark's machine): at 1:500 at most 1.5 times its time and 1.2
times its SVG, fills included; at 1:5000 an SVG under 5 MB.

scripts/bench runs this after the other rows, with the tool that the bench
preset builds, on a file it writes into --dir.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time

import numpy

MEGABYTE = 1e6
BASELINE_SECONDS = 1.04  # the plot at 1:500 before the fills
BASELINE_BYTES = 43_383_518  # and its SVG
TIME_RATIO_GOAL = 1.5
SIZE_RATIO_GOAL = 1.2
SMALL_SCALE_MOST_BYTES = 5 * MEGABYTE

# The curves: the families of the conventional tracks (so that every fill has
# its curves), then curves of no family. Each is a random walk pulled back to
# its level, with four decimals.
FAMILY_CURVES = [
    ("GR", "GAPI", 75, 3), ("SP", "MV", -30, 1), ("CALI", "IN", 9, 0.05), ("BS", "IN", 8.5, 0),
    ("ILD", "OHMM", 10, 0.3), ("ILM", "OHMM", 8, 0.3), ("SFLU", "OHMM", 6, 0.3), ("MSFL", "OHMM", 3, 0.2),
    ("RHOB", "G/C3", 2.4, 0.01), ("NPHI", "V/V", 0.25, 0.005), ("PEF", "B/E", 3, 0.05),
    ("DRHO", "G/C3", 0.02, 0.002), ("DT", "US/F", 90, 1), ("DTS", "US/F", 160, 2),
]
OTHER_CURVES = 26
STEP = 0.1524
LENGTH = 10000.0


def write_well(path, seed=20270102):
    curves = list(FAMILY_CURVES) + [("C%02d" % i, "UNIT", 50.0, 2.0) for i in range(OTHER_CURVES)]
    count = int(LENGTH / STEP) + 1
    generator = numpy.random.default_rng(seed)
    columns = [numpy.arange(count) * STEP]
    for mnemonic, unit, level, spread in curves:
        steps = generator.normal(0, spread, count) if spread else numpy.zeros(count)
        values = numpy.empty(count)
        value = level
        for i in range(count):
            value += steps[i] + (level - value) * 0.05
            values[i] = value
        if unit == "OHMM":
            values = numpy.maximum(values, 0.3)
        columns.append(values)
    with open(path, "w") as out:
        out.write("~VERSION\n VERS. 2.0:\n WRAP. NO:\n~WELL\n STRT.M 0.0000:\n")
        out.write(" STOP.M %.4f:\n STEP.M %.4f:\n NULL. -999.25:\n WELL. BENCH PLOT 1:\n" % ((count - 1) * STEP, STEP))
        out.write("~CURVE\n DEPT.M :\n")
        for mnemonic, unit, _, _ in curves:
            out.write(" %s.%s :\n" % (mnemonic, unit))
        out.write("~A\n")
        numpy.savetxt(out, numpy.column_stack(columns), fmt="%.4f")


def time_plot(tool, las, svg, scale, runs):
    seconds = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([tool, "plot", las, "-o", svg, "--depth-scale", scale, "--force"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds.append(time.perf_counter() - start)
    return statistics.median(seconds), os.path.getsize(svg)


def measure(tool, folder, runs):
    las = os.path.join(folder, "plot-10000m.las")
    if not os.path.exists(las):
        write_well(las)
    rows = []
    seconds, size = time_plot(tool, las, os.path.join(folder, "plot-500.svg"), "1:500", runs)
    rows.append({"id": "plot-500", "operation": "plot 1:500", "seconds": seconds, "svg_bytes": size,
                 "time_ratio": seconds / BASELINE_SECONDS, "time_ratio_goal": TIME_RATIO_GOAL,
                 "size_ratio": size / BASELINE_BYTES, "size_ratio_goal": SIZE_RATIO_GOAL,
                 "meets_goal": seconds / BASELINE_SECONDS <= TIME_RATIO_GOAL and
                 size / BASELINE_BYTES <= SIZE_RATIO_GOAL})
    seconds, size = time_plot(tool, las, os.path.join(folder, "plot-5000.svg"), "1:5000", runs)
    rows.append({"id": "plot-5000", "operation": "plot 1:5000", "seconds": seconds, "svg_bytes": size,
                 "most_svg_bytes": SMALL_SCALE_MOST_BYTES, "meets_goal": size < SMALL_SCALE_MOST_BYTES})
    return rows


def print_table(rows, runs):
    print()
    print(f"{'Plot':<22} {'seconds':>8} {'SVG MB':>8} {'time ratio':>10} {'size ratio':>10} {'goal':>16}")
    for r in rows:
        if "time_ratio" in r:
            goal = f"{r['time_ratio_goal']} / {r['size_ratio_goal']}"
            print(f"{r['operation']:<22} {r['seconds']:8.3f} {r['svg_bytes'] / MEGABYTE:8.1f} "
                  f"{r['time_ratio']:10.2f} {r['size_ratio']:10.2f} {goal:>16}")
        else:
            goal = f"< {r['most_svg_bytes'] / MEGABYTE:.0f} MB"
            print(f"{r['operation']:<22} {r['seconds']:8.3f} {r['svg_bytes'] / MEGABYTE:8.1f} "
                  f"{'':>10} {'':>10} {goal:>16}")
    print(f"Medians of {runs} runs of `wellport plot` of a 10,000 m well of 40 curves at a 0.1524 m step. The ratios are\n"
          f"to the plot before its fills on this data set ({BASELINE_SECONDS} s, {BASELINE_BYTES / MEGABYTE:.1f} MB at 1:500).")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True, help="the wellport tool to run")
    parser.add_argument("--dir", required=True, help="where the well and the plots are written")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--json", action="store_true", help="print the rows as JSON")
    parser.add_argument("--rows", help="the other rows' output, printed first (or joined, with --json)")
    options = parser.parse_args()
    rows = measure(options.tool, options.dir, max(1, options.runs))
    earlier = ""
    if options.rows:
        with open(options.rows) as text:
            earlier = text.read()
    if options.json:
        document = json.loads(earlier) if earlier else {"runs": options.runs, "operations": []}
        document["operations"].extend(rows)
        print(json.dumps(document, indent=2))
    else:
        print(earlier, end="")
        print_table(rows, max(1, options.runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
