// quorvel-render's work in one process rendering many pictures: the copy picture drawn from
// the meter's state, as a single call draws it.
#include "drawing/MeterState.h"
#include "export/MeterExport.h"

#include <benchmark/benchmark.h>

namespace {

void renderPicture(benchmark::State& state, drawing::PictureSize size)
{
    drawing::MeterState meter;
    meter.reading = QStringLiteral("-1.999");
    meter.unit = QStringLiteral("Ampere");
    meter.knob = 4;
    meter.size = size;
    meter.background = drawing::Background::Pink;
    for (auto _ : state)
        benchmark::DoNotOptimize(exporting::copyPicture(meter));
    state.counters["pictures_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(renderPicture, three_quarters, drawing::PictureSize::ThreeQuarters)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderPicture, full, drawing::PictureSize::Full)->Unit(benchmark::kMillisecond);

} // namespace
