// Start-up of the meter window against a bare Qt window with the same controls:
// from process start to the window's first paint, and the peak resident memory.
// Needs an X display (run it under xvfb-run).
#include "ProbeRun.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void startUp(benchmark::State& state, const std::string& probe)
{
    const std::string program = std::string(PROBE_DIR) + "/" + probe;
    double peak = 0;
    for (auto _ : state) {
        const ProbeRun run = startOnce(program);
        if (run.seconds < 0) {
            state.SkipWithError("the probe did not paint (no display?)");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak += run.peakMegabytes;
    }
    state.counters["peak_RSS_MB"] = benchmark::Counter(peak / double(state.iterations()));
}

BENCHMARK_CAPTURE(startUp, bare_window, std::string("startup_bare_probe"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(startUp, meter_window, std::string("startup_meter_probe"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace

BENCHMARK_MAIN();
