"""The Python rows of the benchmark: wellport.read of the benchmark's LAS file
beside the library's own C++ load of it and beside pandas.read_csv of its data
section (the way Python LAS readers parse data), with the peak memory of the
read and of Well.df(), each measured in a fresh process.

scripts/bench runs this after the C++ benchmark, on the data sets that it kept
in --dir, and prints the C++ rows (given with --cxx-output) and then these; with
--json the rows join the C++ ones in one document.
"""

import argparse
import ctypes
import json
import os
import statistics
import subprocess
import sys
import time

READ_RATIO_GOAL = 1.2  # wellport.read over the C++ load
PANDAS_RATIO_GOAL = 0.5  # wellport.read over pandas.read_csv of the data section
READ_PEAK_GOAL = 2.0  # peak of wellport.read over the file's size
HEADER_RATIO_GOAL = 2.0  # wellport.read(data=False) over reading the header's bytes
# The calls of a header-only read, and of its floor, that each run times (and
# that warm each up first). A call takes some microseconds, and the first
# calls of a process take longer than the later ones (the first some hundred
# microseconds, the next few up to twice the steady time), so runs of one
# call would time mostly the warming of caches; a run of this many takes a
# few milliseconds and gives the steady time of a call.
HEADER_CALLS = 300
# A header scan of a folder over whole reads of the same files by
# wellport.read; twice as fast as our own whole read, which itself reads 11
# to 20 times faster than the common pure-Python LAS reader.
SCAN_RATIO_GOAL = 0.5
SCAN_FILES = 1000
SCAN_SAMPLES = 2000  # samples of each file of the scanned folder
MEGABYTE = 1e6
# glibc's mallopt parameter for the size from which a block gets a mapping of
# its own, and the size it starts at.
M_MMAP_THRESHOLD = -3
MAPPED_BLOCK_THRESHOLD = 128 * 1024


def fix_mapped_block_threshold():
    """Keeps the allocator's threshold for blocks of their own mapping at its
    starting 128 KiB, as the C++ rows do, so that every run's large blocks are
    fresh pages, as in a process that reads one file. Left to adapt, it rises
    when pandas.read_csv frees its large blocks, and whichever operation runs
    next then pays for the heap that pandas left (about half of a read's time
    at a tenth of the data), whatever that operation is."""
    libc = ctypes.CDLL(None)
    if libc.mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_THRESHOLD) != 1:
        raise SystemExit("mallopt(M_MMAP_THRESHOLD) failed")


def status_bytes(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    return 0


def reset_peak():
    """Resets the kernel's high-water mark of the resident set to the
    current size, and returns that size."""
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")
    return status_bytes("VmRSS")


def interleaved_medians(operations, runs, calls=1):
    """The median time of one call of each operation, the runs taken in turn
    (one of each, then again), so that the load of a shared machine falls on
    all of them alike. Each run times calls calls in a row, and as many
    untimed calls of each operation come first, which warm the page cache,
    the allocator and the interpreter for every operation alike."""
    for operation in operations.values():
        for _ in range(calls):
            operation()
    times = {name: [] for name in operations}
    for _ in range(runs):
        for name, operation in operations.items():
            start = time.perf_counter()
            for _ in range(calls):
                operation()
            times[name].append((time.perf_counter() - start) / calls)
    return {name: statistics.median(values) for name, values in times.items()}


def data_section(las_path, out_path):
    """Writes the lines after the ~A line of las_path to out_path."""
    with open(las_path, "rb") as las:
        content = las.read()
    marker = content.find(b"\n~A")
    start = content.index(b"\n", marker + 1) + 1
    with open(out_path, "wb") as out:
        out.write(content[start:])


def header_bytes(las_path):
    """The length of the header of las_path: the bytes up to the line end
    after its ~A line."""
    with open(las_path, "rb") as las:
        start = las.read(1 << 20)
    marker = start.find(b"\n~A")
    return start.index(b"\n", marker + 1) + 1


def read_header_bytes(las_path, length):
    with open(las_path, "rb") as las:
        return las.read(length)


def scan_folder(las_path, folder):
    """Writes SCAN_FILES LAS files of SCAN_SAMPLES samples each (the first
    samples of las_path) into folder and returns their paths."""
    import wellport

    whole = wellport.read(las_path)
    well = wellport.Well(whole.depth[:SCAN_SAMPLES], [wellport.Curve(c.mnemonic, c.data[:SCAN_SAMPLES], unit=c.unit)
                                                      for c in whole.curves.values()], depth_unit=whole.depth_unit)
    os.makedirs(folder, exist_ok=True)
    first = os.path.join(folder, "well-0000.las")
    wellport.write(well, first, decimals=4)
    with open(first, "rb") as written:
        content = written.read()
    paths = [first]
    for n in range(1, SCAN_FILES):
        path = os.path.join(folder, f"well-{n:04d}.las")
        with open(path, "wb") as copy:
            copy.write(content)
        paths.append(path)
    return paths


def measure_peak(what, path):
    """In this (fresh) process: the memory that reading path (what="read")
    adds at its peak, from the resident set, or that building its DataFrame
    (what="df") allocates at its peak, from Python's allocation tracer (which
    sees numpy's and pandas' buffers; the resident set would not show an
    allocation that reuses memory the read freed)."""
    import numpy  # noqa: F401  (imported before the mark is reset, as a program would have it)
    import pandas  # noqa: F401

    import wellport

    if what == "read":
        baseline = reset_peak()
        well = wellport.read(path)
        result = {"peak_bytes": status_bytes("VmHWM") - baseline, "samples": len(well.depth)}
    else:
        import tracemalloc

        well = wellport.read(path)
        tracemalloc.start()
        frame = well.df()
        _, peak = tracemalloc.get_traced_memory()
        tracemalloc.stop()
        result = {"peak_bytes": peak,
                  "frame_bytes": int(frame.memory_usage(index=True, deep=True).sum())}
    print(json.dumps(result))


def child_peak(what, path):
    output = subprocess.run([sys.executable, __file__, "--peak-of", what, path], check=True,
                            capture_output=True, text=True).stdout
    return json.loads(output)


def row(row_id, label, file_bytes, seconds, floor_seconds, ratio_goal, floor_label, peak=None, peak_goal=None):
    ratio = seconds / floor_seconds
    met = ratio <= ratio_goal and (peak is None or peak <= peak_goal)
    return {"id": row_id, "operation": label, "file_bytes": file_bytes, "seconds": seconds,
            "floor_seconds": floor_seconds, "floor": floor_label, "mb_per_s": file_bytes / seconds / MEGABYTE,
            "floor_mb_per_s": file_bytes / floor_seconds / MEGABYTE, "ratio": ratio, "ratio_goal": ratio_goal,
            "peak_bytes": peak, "peak_multiple": None if peak is None else peak / file_bytes,
            "peak_goal_bytes": peak_goal, "goals": "met" if met else "missed"}


def measure(folder, runs):
    import pandas

    import wellport
    from wellport import _wellport

    las = os.path.join(folder, "unwrapped.las")
    data = os.path.join(folder, "unwrapped-data-section.txt")
    data_section(las, data)
    size = os.path.getsize(las)

    well = wellport.read(las)
    frame = pandas.read_csv(data, sep=r"\s+", engine="c", header=None)
    if frame.shape != (len(well.depth), len(well.curves) + 1):
        raise SystemExit(f"pandas read {frame.shape} values, wellport {len(well.depth)} x {len(well.curves) + 1}")

    seconds = interleaved_medians({
        "read": lambda: wellport.read(las),
        # On the threads that wellport.read takes by the file's size, so that
        # the ratio is the package's own cost and not the threads' gain.
        "cxx": lambda: _wellport.load_las_only(os.fsencode(las), "data", None),
        "pandas": lambda: pandas.read_csv(data, sep=r"\s+", engine="c", header=None),
    }, runs)
    read_seconds, cxx_seconds, pandas_seconds = seconds["read"], seconds["cxx"], seconds["pandas"]
    header_length = header_bytes(las)
    header = interleaved_medians({
        "read": lambda: wellport.read(las, data=False),
        "bytes": lambda: read_header_bytes(las, header_length),
    }, runs, HEADER_CALLS)
    paths = scan_folder(las, os.path.join(folder, "header-scan"))
    scan_bytes = sum(os.path.getsize(path) for path in paths)
    scan = interleaved_medians({
        "headers": lambda: [wellport.read(path, data=False) for path in paths],
        "whole": lambda: [wellport.read(path) for path in paths],
    }, runs)
    read_peak = child_peak("read", las)["peak_bytes"]
    df_peak = child_peak("df", las)

    rows = [
        row("python-read", "wellport.read", size, read_seconds, cxx_seconds, READ_RATIO_GOAL, "C++ LAS load",
            read_peak, READ_PEAK_GOAL * size),
        row("python-read-vs-pandas", "wellport.read", size, read_seconds, pandas_seconds, PANDAS_RATIO_GOAL,
            "pandas.read_csv"),
        row("python-read-header", "read(data=False)", size, header["read"], header["bytes"], HEADER_RATIO_GOAL,
            "reading the header's bytes"),
        row("python-header-scan", f"scan of {SCAN_FILES} headers", scan_bytes, scan["headers"], scan["whole"],
            SCAN_RATIO_GOAL, "wellport.read of each whole"),
    ]
    df_row = {"id": "python-df", "operation": "Well.df()", "file_bytes": size, "peak_bytes": df_peak["peak_bytes"],
              "peak_goal_bytes": df_peak["frame_bytes"],
              "goals": "met" if df_peak["peak_bytes"] <= df_peak["frame_bytes"] else "missed"}
    return rows, df_row


def print_table(rows, df_row, runs):
    print()
    print(f"{'Python':<22} {'file MB':>8} {'MB/s':>8} {'floor MB/s':>10} {'ratio':>7} {'goal':>5} "
          f"{'peak/file':>9} {'goal':>5} {'goals':>6}  floor")
    for r in rows:
        peak = f"{r['peak_multiple']:.2f}" if r["peak_bytes"] is not None else "-"
        peak_goal = f"{r['peak_goal_bytes'] / r['file_bytes']:.2f}" if r["peak_goal_bytes"] is not None else "-"
        print(f"{r['operation']:<22} {r['file_bytes'] / MEGABYTE:8.1f} {r['mb_per_s']:8.1f} "
              f"{r['floor_mb_per_s']:10.1f} {r['ratio']:7.2f} {r['ratio_goal']:5.2f} {peak:>9} {peak_goal:>5} "
              f"{r['goals']:>6}  {r['floor']}")
    print(f"{df_row['operation']:<22} allocated {df_row['peak_bytes'] / MEGABYTE:.1f} MB at its peak for a DataFrame of "
          f"{df_row['peak_goal_bytes'] / MEGABYTE:.1f} MB (goal: at most the DataFrame's size): {df_row['goals']}")
    print(f"Medians of {runs} runs taken in turn, in one process, the allocator's threshold for blocks of their own\n"
          "mapping fixed at 128 KiB. The floors: the library's own C++ load of the same file with the data-defined\n"
          "index, on the threads that wellport.read takes (goal 1.2), and pandas.read_csv(sep=r\"\\s+\", engine=\"c\")\n"
          "of the file's data section alone (goal 0.5: twice as fast). Peaks measured in fresh processes; the read's\n"
          "goal is twice the file's size. read(data=False) of the same file beside opening it and reading its\n"
          f"header's bytes (goal 2.0), each run {HEADER_CALLS} calls of each after as many untimed ones, and a scan of\n"
          f"the headers of {SCAN_FILES} files of {SCAN_SAMPLES} samples beside whole reads of them by wellport.read\n"
          "(goal 0.5: twice as fast).")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", help="the folder of the C++ benchmark's data sets")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--cxx-output", help="the C++ benchmark's output, printed first (or joined, with --json)")
    parser.add_argument("--peak-of", nargs=2, metavar=("WHAT", "PATH"), help=argparse.SUPPRESS)
    options = parser.parse_args()
    fix_mapped_block_threshold()
    if options.peak_of:
        measure_peak(*options.peak_of)
        return
    if not options.dir:
        parser.error("--dir is required")

    rows, df_row = measure(options.dir, max(1, options.runs))
    cxx = open(options.cxx_output).read() if options.cxx_output else ""
    if options.json:
        document = json.loads(cxx) if cxx else {"runs": options.runs, "operations": []}
        document["operations"] += rows + [df_row]
        print(json.dumps(document, indent=2))
    else:
        sys.stdout.write(cxx)
        print_table(rows, df_row, options.runs)


if __name__ == "__main__":
    main()
