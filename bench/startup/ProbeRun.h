#pragma once

#include <string>

// One start of a probe program that prints the moment of its window's first paint
// (see FirstPaint.h): the seconds from process start to that paint and the peak
// resident memory. `environment` is the child's, null for this process's own.
// seconds is negative when the probe did not paint.
struct ProbeRun {
    double seconds;
    double peakMegabytes;
    double cpuSeconds; // user and system time of the probe, less disturbed by a busy machine
};

ProbeRun startOnce(const std::string& program, char* const* environment = nullptr);
