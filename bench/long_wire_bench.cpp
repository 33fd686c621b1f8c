// A wire text of 10 MB drawn in the shown main window, as a figure file with such a line is drawn:
// how long the drawing takes and how long the window waits at most between two rounds of its
// messages meanwhile (a 1 ms timer counts them). Run under an X server to see the screen's share.
#include "desktop_platform/qt_text.h"
#include "model/figure.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "scene/figure_render.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace {

void BM_TenMegabyteWire(benchmark::State& state)
{
    SetMessageBoxHandler([](const MessageBoxRequest&) { return MsgAnswer::OK; });
    SetProgramFolder(U(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    auto w = std::make_unique<frmMain>();
    w->Start();
    w->show();
    w->findChild<QListWidget*>(QStringLiteral("lstZukei"))->setCurrentRow(1);
    QApplication::processEvents();
    if (gChoutenCount < 10) {
        state.SkipWithError("the letter F was not loaded");
        return;
    }
    // Every two characters a line: 5 million lines along the letter's ten vertices.
    const std::u16string pattern = u"A-B-C-D-E-F-G-H-I-J-";
    constexpr std::size_t kWireUnits = 10 * 1000 * 1000;
    std::u16string wire;
    wire.reserve(kWireUnits);
    while (wire.size() < kWireUnits) wire += pattern;
    gWire = wire;
    qint64 longestGapMs = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
        tick.start();
        DrawFigure();
        tick.stop();
    }
    state.counters["longest_gap_ms"] = static_cast<double>(longestGapMs);
    state.counters["MB"] = static_cast<double>(wire.size()) / 1e6;
}
BENCHMARK(BM_TenMegabyteWire)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
