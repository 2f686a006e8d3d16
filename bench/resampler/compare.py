"""Times our resampler against Pillow, libvips and ImageMagick, Lanczos, one thread, in one run.

Prints one markdown table with two rows per case:

  many calls   median CPU time per resize call in a process that resizes again and again, with
               the output megapixels per second in brackets. CPU times of the resizing process
               (all its threads), which a busy machine disturbs far less than wall-clock times.
  one call     median wall time of a single resize in a fresh process (fresh memory, nothing
               warmed up; reading the picture is not counted), for the large cases, with the
               memory the call adds at its peak in brackets (peak resident set over the resident
               set before the call).

Every tool is measured in several rounds, interleaved with the others, and the median of all its
runs is taken.

  ours         many calls: Google Benchmark binary resampler_bench (its Stretch cases), CPU time;
               one call: cold_resize ours (StretchBitmap)
  Pillow       Image.resize(size, LANCZOS); one call: in a fresh python3
  libvips      vips_resize with kernel lanczos3 and gap 0 (no box shrink first), one thread
               (VIPS_CONCURRENCY=1), the result written to memory so that it is computed. Many
               calls through GObject introspection in this process (without gir1.2-vips-8.0 the
               vips command is timed instead, process start and the write of a .v file
               included); one call: cold_resize vips, built where libvips-dev is installed
  ImageMagick  many calls only: convert -limit thread 1 IN.mpc -filter Lanczos -resize WxH! null:,
               minus the same command without the resize (process start and the memory-mapped
               read)
"""

import argparse
import json
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

os.environ["VIPS_CONCURRENCY"] = "1"

CASES = [
    (101, 197, 76, 148),
    (101, 197, 50, 98),
    (4000, 3000, 3000, 2250),
    (4000, 3000, 2000, 1500),
    (4000, 3000, 1000, 750),
]


def noise(width, height, seed):
    return random.Random(seed).randbytes(width * height * 3)


def cpu_samples(call, runs):
    """CPU seconds of each of runs calls."""
    samples = []
    for _ in range(runs):
        start = time.process_time()
        call()
        samples.append(time.process_time() - start)
    return samples


def cold(command):
    """Seconds and extra bytes that one fresh process reports as JSON."""
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    result = json.loads(output)
    return result["seconds"], result["extra_bytes"]


def reset_peak_memory():
    with open("/proc/self/clear_refs", "w") as f:
        f.write("5")


def status_bytes(key):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) * 1024
    raise RuntimeError("no %s in /proc/self/status" % key)


def pillow_once(path, case):
    """One Pillow resize in this (fresh) process, reported like cold_resize."""
    from PIL import Image
    lanczos = Image.Resampling.LANCZOS if hasattr(Image, "Resampling") else Image.LANCZOS
    w, h, W, H = case
    with open(path, "rb") as f:
        image = Image.frombytes("RGB", (w, h), f.read())
    reset_peak_memory()
    before = status_bytes("VmRSS")
    start = time.perf_counter()
    image.resize((W, H), lanczos)
    seconds = time.perf_counter() - start
    print(json.dumps({"seconds": seconds, "extra_bytes": status_bytes("VmHWM") - before}))


def runs_for(width, height):
    return 200 if width * height < 100000 else 3


class Ours:
    name = "ours"

    def __init__(self, binary, cold_binary):
        self.binary = binary
        self.cold_binary = cold_binary

    def measure_cold(self, case, picture):
        return cold([self.cold_binary, "ours", picture] + [str(n) for n in case])

    def measure(self, case, runs):
        w, h, W, H = case
        pattern = "Stretch/w:%d/h:%d/W:%d/H:%d/" % (w, h, W, H)
        output = subprocess.run(
            [self.binary, "--benchmark_filter=^" + pattern,
             "--benchmark_repetitions=%d" % max(3, min(runs, 10)),
             "--benchmark_format=json"],
            check=True, capture_output=True, text=True).stdout
        samples = []
        for entry in json.loads(output)["benchmarks"]:
            if entry.get("run_type") == "iteration":
                scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
                samples.append(entry["cpu_time"] * scale)
        return samples


class Pillow:
    name = "Pillow"

    def __init__(self):
        from PIL import Image
        self.Image = Image
        self.lanczos = Image.Resampling.LANCZOS if hasattr(Image, "Resampling") else Image.LANCZOS

    def measure(self, case, runs):
        w, h, W, H = case
        image = self.Image.frombytes("RGB", (w, h), noise(w, h, 1))
        return cpu_samples(lambda: image.resize((W, H), self.lanczos), runs)

    def measure_cold(self, case, picture):
        return cold([sys.executable, os.path.abspath(__file__), "--pillow-once", picture] +
                    [str(n) for n in case])


class VipsIntrospection:
    name = "libvips"

    def __init__(self, cold_binary):
        self.cold_binary = cold_binary
        import gi
        gi.require_version("Vips", "8.0")
        from gi.repository import GObject, Vips
        Vips.init(sys.argv[0])
        Vips.cache_set_max(0)
        self.GObject = GObject
        self.Vips = Vips

    def resize(self, image, case):
        w, h, W, H = case
        operation = self.Vips.Operation.new("resize")
        setter = self.GObject.Object.set_property
        setter(operation, "in", image)
        setter(operation, "scale", W / w)
        setter(operation, "vscale", H / h)
        setter(operation, "kernel", self.Vips.Kernel.LANCZOS3)
        setter(operation, "gap", 0.0)
        built = self.Vips.cache_operation_build(operation)
        out = self.GObject.Object.get_property(built, "out")
        out.write_to_memory()
        self.Vips.Object.unref_outputs(built)
        return out

    def measure(self, case, runs):
        w, h, W, H = case
        image = self.Vips.Image.new_from_memory_copy(noise(w, h, 1), w, h, 3,
                                                     self.Vips.BandFormat.UCHAR)
        out = self.resize(image, case)
        if (out.get_width(), out.get_height()) != (W, H):
            raise RuntimeError("vips gave %dx%d" % (out.get_width(), out.get_height()))
        return cpu_samples(lambda: self.resize(image, case), runs)

    def measure_cold(self, case, picture):
        return cold([self.cold_binary, "vips", picture] + [str(n) for n in case])


def child_cpu(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


class VipsCommand:
    name = "libvips (command)"

    def __init__(self, folder):
        self.folder = folder

    def measure(self, case, runs):
        w, h, W, H = case
        source = os.path.join(self.folder, "in-%dx%d.ppm" % (w, h))
        native = os.path.join(self.folder, "in-%dx%d.v" % (w, h))
        if not os.path.exists(native):
            write_ppm(source, w, h)
            subprocess.run(["vips", "copy", source, native], check=True)
        target = os.path.join(self.folder, "out.v")
        command = ["vips", "resize", native, target, repr(W / w), "--vscale", repr(H / h),
                   "--kernel", "lanczos3", "--gap", "0"]
        return [child_cpu(command) for _ in range(min(runs, 20))]


class ImageMagick:
    name = "ImageMagick"

    def __init__(self, folder):
        self.folder = folder

    def measure(self, case, runs):
        w, h, W, H = case
        source = os.path.join(self.folder, "in-%dx%d.ppm" % (w, h))
        cache = os.path.join(self.folder, "in-%dx%d.mpc" % (w, h))
        if not os.path.exists(cache):
            write_ppm(source, w, h)
            subprocess.run(["convert", source, cache], check=True)
        base = ["convert", "-limit", "thread", "1", cache]
        samples = []
        for _ in range(min(runs, 20)):
            resized = child_cpu(base + ["-filter", "Lanczos", "-resize", "%dx%d!" % (W, H),
                                        "null:"])
            plain = child_cpu(base + ["null:"])
            samples.append(max(resized - plain, 0.0))
        return samples


def write_ppm(path, width, height):
    if not os.path.exists(path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (width, height))
            f.write(noise(width, height, 1))


def duration(seconds):
    return "%.0f µs" % (seconds * 1e6) if seconds < 1e-3 else "%.1f ms" % (seconds * 1e3)


def cell(samples, case):
    """Median time of many calls and the output megapixels per second."""
    if not samples:
        return "n/a", None
    seconds = statistics.median(samples)
    megapixels = case[2] * case[3] / 1e6
    rate = megapixels / seconds if seconds > 0 else 0
    return "%s (%.0f Mpx/s)" % (duration(seconds), rate), seconds


def cold_cell(results):
    """Median wall time of one call in a fresh process and the median extra peak memory."""
    if not results:
        return "–", None
    seconds = statistics.median(seconds for seconds, _ in results)
    extra = statistics.median(extra for _, extra in results)
    return "%s (+%.1f MB)" % (duration(seconds), extra / 1e6), seconds


def ratio(cells):
    ours = cells[0][1]
    others = [seconds for _, seconds in cells[1:] if seconds]
    return "%.1f× faster" % (min(others) / ours) if others and ours else "n/a"


def works(command):
    return subprocess.run(command, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def main():
    if len(sys.argv) == 7 and sys.argv[1] == "--pillow-once":
        return pillow_once(sys.argv[2], tuple(int(n) for n in sys.argv[3:]))
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary", help="path of resampler_bench; cold_resize lies beside it")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--cold-runs", type=int, default=3,
                        help="fresh processes per tool, case and round")
    arguments = parser.parse_args()
    cold_binary = os.path.join(os.path.dirname(os.path.abspath(arguments.binary)), "cold_resize")

    folder = tempfile.mkdtemp(prefix="resampler-compare-")
    try:
        tools = [Ours(arguments.binary, cold_binary)]
        notes = []
        try:
            tools.append(Pillow())
        except ImportError:
            notes.append("Pillow missing (python3-pil)")
        try:
            tools.append(VipsIntrospection(cold_binary))
        except (ImportError, ValueError) as error:
            if shutil.which("vips"):
                tools.append(VipsCommand(folder))
                notes.append("libvips through its command (%s)" % error)
            else:
                notes.append("libvips missing (libvips-tools)")
        if shutil.which("convert"):
            tools.append(ImageMagick(folder))
        else:
            notes.append("ImageMagick missing (imagemagick)")

        pictures = {}
        for case in CASES:
            w, h = case[0], case[1]
            path = os.path.join(folder, "in-%dx%d.rgb" % (w, h))
            if path not in pictures.values():
                with open(path, "wb") as f:
                    f.write(noise(w, h, 1))
            pictures[case] = path
        vips_once = works([cold_binary, "vips", pictures[CASES[0]], "2", "2", "1", "1"])
        if not vips_once:
            notes.append("libvips one call missing (cold_resize built without libvips-dev)")
        cold_tools = [tool for tool in tools if hasattr(tool, "measure_cold") and
                      (tool.name != "libvips" or vips_once)]
        cold_cases = [case for case in CASES if case[0] * case[1] >= 100000]

        samples = {(tool.name, case): [] for tool in tools for case in CASES}
        cold_samples = {(tool.name, case): [] for tool in tools for case in CASES}
        for _ in range(arguments.rounds):
            for case in CASES:
                for tool in tools:
                    runs = max(1, runs_for(case[0], case[1]) // arguments.rounds)
                    samples[(tool.name, case)] += tool.measure(case, runs)
                if case not in cold_cases:
                    continue
                for _ in range(arguments.cold_runs):
                    for tool in cold_tools:
                        cold_samples[(tool.name, case)].append(
                            tool.measure_cold(case, pictures[case]))

        names = [tool.name for tool in tools]
        print("| case | calls | " + " | ".join(names) + " | ours vs. fastest other |")
        print("|---" * (len(names) + 3) + "|")
        for case in CASES:
            label = "%d×%d → %d×%d" % case
            cells = [cell(samples[(name, case)], case) for name in names]
            print("| %s | many | %s | %s |" % (label, " | ".join(text for text, _ in cells),
                                              ratio(cells)))
            if case in cold_cases:
                cells = [cold_cell(cold_samples[(name, case)]) for name in names]
                print("| | one, fresh process | %s | %s |" % (
                    " | ".join(text for text, _ in cells), ratio(cells)))
        print()
        print("Lanczos3, one thread, 24-bit input. Many calls: median CPU time per resize call, "
              "output megapixels per second in brackets. One call: median wall time of a single "
              "resize in a fresh process, memory it adds at its peak in brackets.")
        # A call should need its result and a band of rows, never a whole intermediate picture.
        for case in cold_cases:
            results = cold_samples[("ours", case)]
            result_bytes = case[3] * ((3 * case[2] + 3) // 4 * 4)
            extra = statistics.median(extra for _, extra in results) - result_bytes
            verdict = "ok" if extra < 2e6 else "MORE THAN A BAND"
            print("Peak memory of ours beyond its result, %d×%d → %d×%d: %+.2f MB (%s)." %
                  (case + (extra / 1e6, verdict)))
        load = os.getloadavg()
        print("Load average at the end: %.2f %.2f %.2f." % load)
        for note in notes:
            print("Note: " + note)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
