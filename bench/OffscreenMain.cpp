// The main of benchmarks that draw the meter: Qt on its offscreen platform, the
// digit typeface registered, then Google Benchmark.
#include "drawing/DigitFont.h"
#include "platform/Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application application(argc, argv);
    drawing::registerEmbeddedDigitFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
