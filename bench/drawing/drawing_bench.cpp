// The vector drawing: one picture at 1×, 4× and 16× as PNG, as SVG and as PDF
// (drawn and encoded), and the meter window's first paint at device pixel ratio 2
// against ratio 1.
#include "drawing/MeterPainter.h"
#include "export/MeterFile.h"

#include "ProbeRun.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

extern char** environ;

namespace {

drawing::MeterState scene()
{
    drawing::MeterState meter;
    meter.reading = QStringLiteral("-1.999");
    return meter;
}

void picture(benchmark::State& state, const char* format, double scale)
{
    const drawing::MeterState meter = scene();
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = exporting::encodeMeterFile(meter, format, scale).size();
    state.counters["kB"] = double(bytes) / 1000;
}

BENCHMARK_CAPTURE(picture, png_1x, "PNG", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(picture, png_4x, "PNG", 4.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(picture, png_16x, "PNG", 16.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(picture, svg, "SVG", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(picture, pdf, "PDF", 1.0)->Unit(benchmark::kMillisecond);

// The meter window from process start to its first paint on a screen of the ratio
// (Qt's offscreen screen, scaled by QT_SCALE_FACTOR): at 2 it draws the meter from
// the drawing, at 1 from the 1:1 pictures.
void firstPaint(benchmark::State& state, const char* ratio)
{
    QTemporaryDir home;
    QByteArrayList variables = {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=" + QByteArray(ratio),
                                "XDG_CONFIG_HOME=" + home.path().toUtf8(),
                                "TEMP=" + home.path().toUtf8()};
    for (char** variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        if (!entry.startsWith("QT_QPA_PLATFORM=") && !entry.startsWith("QT_SCALE_FACTOR=") &&
            !entry.startsWith("XDG_CONFIG_HOME=") && !entry.startsWith("TEMP="))
            variables << entry;
    }
    std::vector<char*> environment;
    for (QByteArray& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    double cpu = 0;
    for (auto _ : state) {
        const ProbeRun run = startOnce(STARTUP_METER_PROBE, environment.data());
        if (run.seconds < 0) {
            state.SkipWithError("the probe did not paint");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpuSeconds;
    }
    state.counters["probe_cpu_ms"] = 1000 * cpu / double(state.iterations());
}

BENCHMARK_CAPTURE(firstPaint, ratio_1, "1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(firstPaint, ratio_2, "2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace
