#!/usr/bin/python3
"""CPU time (user + system) per process of quorvel-render builds, side by side in one run.

    bench/render/process_cpu.py [--runs N] NAME=PROGRAM [NAME=PROGRAM ...]

Each case (1x and 4x PNG, SVG, PDF) runs every program N times, interleaved, and prints the
median CPU milliseconds per process as a Markdown table.
"""
import argparse
import os
import resource
import statistics
import subprocess
import tempfile

CASES = [
    ("1× PNG", ["--scale", "1"], "png"),
    ("4× PNG", ["--scale", "4"], "png"),
    ("SVG", [], "svg"),
    ("PDF", [], "pdf"),
]
READING = ["--reading", "-1.999", "--range", "kOhm"]


def cpu_ms(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return 1000 * (after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)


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
