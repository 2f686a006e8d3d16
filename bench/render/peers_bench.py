#!/usr/bin/python3
"""What one picture costs as a process of its own, side by side in one run:
quorvel-render against rsvg-convert drawing quorvel-render's own SVG and against
ImageMagick's `convert xc:white` (a process start and a PNG, the floor for a 1x picture);
then whole batches of pictures against as many rsvg-convert processes.

    bench/render/peers_bench.py build/app/quorvel-render [runs]

CPU is user + system time of the process, its threads and its children, the median of
`runs` runs (default 21); peak memory is the largest resident set of those runs.
Prints a Markdown table.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

from process_cpu import measure

READING = ["--reading", "-1.999", "--range", "kOhm"]


def median_of(runs, command, cwd, stdin=None):
    results = [measure(command, cwd, stdin) for _ in range(runs)]
    return (statistics.median(r[0] for r in results), max(r[1] for r in results),
            statistics.median(r[2] for r in results))


def main():
    render = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    work = tempfile.mkdtemp()
    try:
        subprocess.run([render, *READING, "--output", "meter.svg"], cwd=work, check=True)
        rsvg = ["rsvg-convert", "meter.svg"]
        cases = [
            ("1× PNG", [render, *READING, "--output", "q.png"], None,
             ["convert", "-size", "101x197", "xc:white", "c.png"], "convert xc:white"),
            ("4× PNG", [render, *READING, "--scale", "4", "--output", "q4.png"],
             rsvg + ["-z", "4", "-o", "r4.png"], None, None),
            ("16× PNG", [render, *READING, "--scale", "16", "--output", "q16.png"],
             rsvg + ["-z", "16", "-o", "r16.png"], None, None),
            ("SVG", [render, *READING, "--output", "q.svg"],
             rsvg + ["-f", "svg", "-o", "r.svg"], None, None),
            ("PDF", [render, *READING, "--output", "q.pdf"],
             rsvg + ["-f", "pdf", "-o", "r.pdf"], None, None),
        ]
        print(f"CPU per process in ms (median of {runs}), peak memory in MB, file size in kB\n")
        print("| per process | quorvel-render | rsvg-convert (our SVG) | convert xc:white |")
        print("|---|---|---|---|")
        for name, ours, theirs, floor, _ in cases:
            row = [name]
            for command in (ours, theirs, floor):
                if command is None:
                    row.append("—")
                    continue
                cpu, peak, _ = median_of(runs, command, work)
                output = os.path.join(work, command[-1])
                size = os.path.getsize(output) / 1000
                row.append(f"{cpu * 1000:.1f} ms, {peak / 1024:.1f} MB, {size:.1f} kB")
            print("| " + " | ".join(row) + " |")

        # Batches: one quorvel-render call against one rsvg-convert process per picture.
        def batch(count, scale):
            rows = "".join(f"-1.{i:03d},kOhm,{scale},p{i}.png\n" for i in range(count))
            return ("reading,range,scale,output\n" + rows).encode()

        repeats = max(3, runs // 7)
        print(f"\nBatches (median of {repeats}; CPU of all threads, wall time on this machine)\n")
        print("| batch | CPU | wall | per picture (CPU) |")
        print("|---|---|---|---|")
        for count, scale in ((100, 4), (400, 1)):
            cpu, _, wall = median_of(repeats, [render, "--batch", "-"], work, batch(count, scale))
            print(f"| quorvel-render --batch, {count} × {scale}× PNG | {cpu:.2f} s | {wall:.2f} s "
                  f"| {cpu / count * 1000:.1f} ms |")
        results = []
        for _ in range(repeats):
            total_cpu = total_wall = 0
            for i in range(100):
                cpu, _, wall = measure(rsvg + ["-z", "4", "-o", f"r{i}.png"], work)
                total_cpu += cpu
                total_wall += wall
            results.append((total_cpu, total_wall))
        cpu = statistics.median(r[0] for r in results)
        wall = statistics.median(r[1] for r in results)
        print(f"| 100 rsvg-convert processes, 4× PNG | {cpu:.2f} s | {wall:.2f} s "
              f"| {cpu / 100 * 1000:.1f} ms |")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
