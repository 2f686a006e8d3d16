#pragma once

#include <string>

// One start of a probe that reports its first paint (FirstPaint.h): seconds from process start,
// negative when it never painted, and peak resident memory. A null `environment` means ours.
struct ProbeRun {
    double seconds;
    double peakMegabytes;
    double cpuSeconds; // user and system time of the probe, less disturbed by a busy machine
};

ProbeRun startOnce(const std::string& program, char* const* environment = nullptr);
