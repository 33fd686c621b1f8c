// Replay of the coordinate area's display list after 1000 passes of the letter F with 残す, at
// 100 % and at 300 %: what a zoom change, a copy or an export costs. The passes turn the figure
// once round the z axis, so every pass stays in view and none repeats the one before.
#include "desktop_platform/qt_text.h"
#include "display/display_areas.h"
#include "geometry/composite.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_index.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "program/main_routines.h"
#include "scene/figure_render.h"
#include "widgets/picture_area.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The picture of 1000 passes, drawn once; null when the letter F cannot be read.
const DisplayList* ThousandPasses()
{
    static std::unique_ptr<PictureArea> cood, shiki;
    static std::unique_ptr<DisplayList> list;
    if (list) return list.get();
    SetMessageBoxHandler([](const MessageBoxRequest&) { return MsgAnswer::OK; });
    SetProgramFolder(U(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    cood.reset(CreateCoodArea(nullptr));
    shiki.reset(CreateShikiArea(nullptr));
    LoadFigureIndex([](const std::u16string&) {});
    if (!LoadSelectedFigure(1) || gChoutenCount != 10) return nullptr;
    ClearScreen(true);
    gRotateX = 0;
    gRotateY = 0;
    gRotateZ = 1;
    gRotateAngle = 0.36f;
    // A string, not a literal: GCC 12 warns falsely (-Wrestrict) on a one-letter literal here.
    gCmd = std::u16string(u"R");
    gNrepeat = 1000;
    RunComposite(DrawFigure);
    list = std::make_unique<DisplayList>(cood->List());
    cood.reset();
    shiki.reset();
    ForgetDisplayAreas();
    return list.get();
}

void BM_Replay1000Passes(benchmark::State& state)
{
    const DisplayList* list = ThousandPasses();
    if (!list) {
        state.SkipWithError("the letter F was not loaded");
        return;
    }
    const double scale = state.range(0) / 100.0;
    QImage image(list->Size() * scale, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        list->Replay(p, scale);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = static_cast<double>(list->Count());
}
BENCHMARK(BM_Replay1000Passes)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
