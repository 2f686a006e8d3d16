#!/usr/bin/python3
"""CPU time (user + system) per process of quorvel-render builds, side by side in one run.

    bench/render/process_cpu.py [--runs N] NAME=PROGRAM [NAME=PROGRAM ...]

Each case (1x and 4x PNG, SVG, PDF) runs every program N times, interleaved, and prints the
median CPU milliseconds per process as a Markdown table.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

CASES = [
    ("1× PNG", ["--scale", "1"], "png"),
    ("4× PNG", ["--scale", "4"], "png"),
    ("SVG", [], "svg"),
    ("PDF", [], "pdf"),
]
READING = ["--reading", "-1.999", "--range", "kOhm"]


def measure(command, cwd=None, stdin=None):
    """CPU seconds (user + system, the process's children included), peak resident kB and
    wall seconds of one run of `command`, with `stdin` as its standard input."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL if stdin is None else subprocess.PIPE)
    if stdin is not None:
        process.stdin.write(stdin)
        process.stdin.close()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"failed: {' '.join(command)}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss, wall


def cpu_ms(command):
    return 1000 * measure(command)[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("programs", nargs="+", metavar="NAME=PROGRAM")
    args = parser.parse_args()
    programs = [p.split("=", 1) for p in args.programs]
    with tempfile.TemporaryDirectory() as folder:
        rows = []
        for label, options, extension in CASES:
            times = {name: [] for name, _ in programs}
            for _ in range(args.runs):
                for name, program in programs:
                    output = os.path.join(folder, f"{name}.{extension}")
                    times[name].append(cpu_ms([program, *READING, *options, "--output", output]))
            rows.append((label, [statistics.median(times[name]) for name, _ in programs]))
    print("| per process (CPU ms, median) | " + " | ".join(name for name, _ in programs) + " |")
    print("|---|" + "---|" * len(programs))
    for label, medians in rows:
        print(f"| {label} | " + " | ".join(f"{m:.1f}" for m in medians) + " |")


if __name__ == "__main__":
    main()
