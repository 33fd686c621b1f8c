/*
 * Times the figure transforms and the number formatter with Google Benchmark, and starts the
 * benchmark program. The transform runs work on the global vertex table, which FullFigure refills
 * beforehand; the two formatting runs use the same sample values, so their rates compare directly.
 */
#include "geometry/composite.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "program/start_up.h"
#include "widgets/app_setup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace {

void FullFigure()
{
    StartProgramState();
    // Points on a helix of radius 5, rising 0.1 a vertex: i = 10 gives about (-4.95, 0.71, 1).
    for (int i = 0; i < MAXCHOUTEN; ++i)
        gChouten[i] = {std::cos(i * 0.3f) * 5, std::sin(i * 0.3f) * 5, i * 0.1f};
    gChoutenCount = MAXCHOUTEN;
    gWire.clear();
}

void BM_RotationStep(benchmark::State& state)
{
    FullFigure();
    for (auto _ : state) {
        RotateAboutAxis(30, 0, 0, 1);
        benchmark::DoNotOptimize(gChouten.data());
    }
}
BENCHMARK(BM_RotationStep);

// 1000 passes of 'TRSI' without drawing: the composite loop's steps alone.
void BM_Composite1000TRSI(benchmark::State& state)
{
    for (auto _ : state) {
        // Inside the timed loop, so that each iteration's 1000 passes start from the same figure;
        // the refill's cost is counted too.
        FullFigure();
        gScaleX = gScaleY = gScaleZ = 1.0001f;
        for (int pass = 0; pass < 1000; ++pass) {
            TranslateFigure();
            RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ);
            ScaleFigure();
            ReflectFigure();
        }
        benchmark::DoNotOptimize(gChouten.data());
    }
}
BENCHMARK(BM_Composite1000TRSI);

std::vector<float> SampleFloats()
{
    std::vector<float> v;
    // The exponent runs from -8 to 8: i = 20 gives sin(14) * 10^-5, about 9.9E-6.
    for (int i = 0; i < 1000; ++i) v.push_back(std::sin(i * 0.7f) * std::pow(10.0f, (i % 17) - 8));
    return v;
}

void BM_NumberText(benchmark::State& state)
{
    const auto values = SampleFloats();
    for (auto _ : state) {
        for (float f : values) benchmark::DoNotOptimize(NumberText(f));
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_NumberText);

// The floor for BM_NumberText: seven significant digits written into one reused stack buffer.
void BM_ToCharsFloor(benchmark::State& state)
{
    const auto values = SampleFloats();
    char buf[64];
    for (auto _ : state) {
        for (float f : values) {
            auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f),
                                   std::chars_format::general, 7);
            benchmark::DoNotOptimize(r.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_ToCharsFloor);

} // namespace

void ForgetBenchWindow();

int main(int argc, char** argv)
{
    // The QApplication constructor reads this variable, so it is set first; a value from the
    // caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // A static pointer holds the window, so it is destroyed here, while the application still
    // exists.
    ForgetBenchWindow();
    benchmark::Shutdown();
    return 0;
}
