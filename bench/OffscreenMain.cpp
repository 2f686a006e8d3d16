// The main of benchmarks that draw the meter: Qt on its offscreen platform, the
// digit typeface registered, then Google Benchmark.
#include "meter/InstallDigitFont.h"
#include "platform/Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application application(argc, argv);
    meter::RegisterEmbeddedDigitFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
