// One resize of a raw 3-byte-per-pixel picture in a fresh process (nothing warmed up); prints JSON
// with the wall time and peak added resident memory. "vips" (Lanczos3, one thread, gap 0) needs
// libvips at build time. Usage: cold_resize ours|vips PICTURE WIDTH HEIGHT NEWWIDTH NEWHEIGHT
#include "export/Resampler.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(QUORVEL_HAVE_VIPS)
#include <vips/vips.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The peak resident set is reset to the current one, so that the next reading of the peak
// counts only what comes after.
void ResetPeakMemory()
{
    // Writing "5" to Linux's clear_refs sets the peak resident set (VmHWM) back to the current
    // resident set (VmRSS), so a later VmHWM reading covers only what follows.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// VmRSS or VmHWM from /proc/self/status, in bytes.
long long StatusBytes(const std::string& key)
{
    // Each line reads like "VmRSS:     2048 kB". The prefix test matches only at the line's start,
    // and stoll skips the spaces and stops at " kB", so that line gives 2048 × 1024 = 2097152
    // bytes.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1)) * 1024;
    }
    // A key that never appears is an error, not a zero.
    throw std::runtime_error("no " + key + " in /proc/self/status");
}

// Wall time of the timed call, and how far the peak resident set rose above the resident set just
// before it.
struct Result {
    double seconds;
    long long extraBytes;
};

template <class Call> Result Measure(Call call)
{
    // The peak is reset before the baseline is read, so memory taken while the picture was loaded
    // counts in neither value.
    ResetPeakMemory();
    const long long before = StatusBytes("VmRSS");
    const auto start = Clock::now();
    call();
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return {elapsed.count(), StatusBytes("VmHWM") - before};
}

// Throws when the file cannot be opened, so callers never read from a failed stream.
std::ifstream OpenPicture(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + path);
    return file;
}

Result Ours(const char* path, int width, int height, int newWidth, int newHeight)
{
    exporting::Bitmap bitmap(width, height);
    std::ifstream file = OpenPicture(path);
    // Each row is read into the bitmap at pixel(0, y), 3 bytes per pixel.
    for (int y = 0; y < height; ++y)
        file.read(reinterpret_cast<char*>(bitmap.pixel(0, y)), 3 * std::streamsize{width});
    // A short read sets the stream's failure state and later reads then do nothing, so one check
    // after the loop covers every row.
    if (!file)
        throw std::runtime_error("the picture is too short");
    // Only the stretch is timed: the read and the bitmap's allocation happen before Measure.
    return Measure([&] {
        exporting::StretchBitmap(newWidth, newHeight, exporting::FilterNumber::Lanczos3, 0, bitmap);
    });
}

#if defined(QUORVEL_HAVE_VIPS)
Result Vips(const char* path, int width, int height, int newWidth, int newHeight)
{
    if (VIPS_INIT("cold_resize"))
        throw std::runtime_error(vips_error_buffer());
    // One worker thread and no operation cache, so vips does the whole resize once, on this
    // thread.
    vips_concurrency_set(1);
    vips_cache_set_max(0);
    const auto size = std::size_t(width) * std::size_t(height) * 3;
    std::vector<char> pixels(size);
    std::ifstream file = OpenPicture(path);
    if (!file.read(pixels.data(), std::streamsize(size)))
        throw std::runtime_error("the picture is too short");
    // The image wraps `pixels` without copying it, so the vector must outlive `in`; both last
    // until the function returns.
    VipsImage* in =
        vips_image_new_from_memory(pixels.data(), size, width, height, 3, VIPS_FORMAT_UCHAR);
    if (!in)
        throw std::runtime_error(vips_error_buffer());
    void* out = nullptr;
    // vips works lazily. Writing the result to memory forces the resize, which is why both calls
    // sit inside the timed call.
    const Result result = Measure([&] {
        VipsImage* resized = nullptr;
        if (vips_resize(in, &resized, double(newWidth) / width, "vscale",
                        double(newHeight) / height, "kernel", VIPS_KERNEL_LANCZOS3, "gap", 0.0,
                        nullptr))
            throw std::runtime_error(vips_error_buffer());
        std::size_t length = 0;
        out = vips_image_write_to_memory(resized, &length);
        const bool right = vips_image_get_width(resized) == newWidth &&
                           vips_image_get_height(resized) == newHeight;
        g_object_unref(resized);
        if (!out || !right)
            throw std::runtime_error("vips_resize gave no picture of the asked size");
    });
    // The output buffer is freed outside the timing.
    g_free(out);
    g_object_unref(in);
    return result;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // The program name plus six arguments; a wrong count exits with 2.
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s ours|vips PICTURE WIDTH HEIGHT NEWWIDTH NEWHEIGHT\n",
                     argv[0]);
        return 2;
    }
    try {
        const std::string tool = argv[1];
        // A size that is not a number makes stoi throw, which the handler below turns into exit
        // status 1.
        const int sizes[4] = {std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                              std::stoi(argv[6])};
        Result result;
        // Without libvips at build time there is no "vips" branch, so "vips" ends as an unknown
        // tool.
        if (tool == "ours")
            result = Ours(argv[2], sizes[0], sizes[1], sizes[2], sizes[3]);
#if defined(QUORVEL_HAVE_VIPS)
        else if (tool == "vips")
            result = Vips(argv[2], sizes[0], sizes[1], sizes[2], sizes[3]);
#endif
        else
            throw std::runtime_error("unknown tool " + tool);
        std::printf("{\"seconds\": %.6f, \"extra_bytes\": %lld}\n", result.seconds,
                    result.extraBytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cold_resize: %s\n", error.what());
        return 1;
    }
    return 0;
}
