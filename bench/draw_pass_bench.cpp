// A drawn 'TRSI' pass of the letter F in the shown main window, against the floor: the same
// segments and discs drawn by a plain QPainter into a QImage. Run under an X server to see the
// cost of bringing the screen up to date.
#include "desktop_platform/qt_text.h"
#include "geometry/composite.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "scene/figure_render.h"
#include "ui/main/frmMain.h"
#include "view/palette.h"
#include "view/projection.h"
#include "widgets/event_pump.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<frmMain> gWindow;

bool ShowWindowWithLetterF()
{
    SetMessageBoxHandler([](const MessageBoxRequest&) { return MsgAnswer::OK; });
    SetProgramFolder(U(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    if (!gWindow) {
        gWindow = std::make_unique<frmMain>();
        gWindow->Start();
    }
    gWindow->findChild<QListWidget*>(QStringLiteral("lstZukei"))->setCurrentRow(1);
    QApplication::processEvents();
    gCmd = u"TRSI";
    gNrepeat = 1;
    return gChoutenCount == 10;
}

void BM_DrawnPassShownWindow(benchmark::State& state)
{
    if (!ShowWindowWithLetterF()) {
        state.SkipWithError("the letter F was not loaded");
        return;
    }
    // One pass of a long run: the screen follows at its own pace meanwhile.
    RunInProgress run;
    for (auto _ : state) RunComposite(DrawFigure);
}
BENCHMARK(BM_DrawnPassShownWindow)->Unit(benchmark::kMicrosecond);

// The same pass with its wire and discs drawn straight into an image.
void BM_DrawnPassFloor(benchmark::State& state)
{
    if (!ShowWindowWithLetterF()) {
        state.SkipWithError("the letter F was not loaded");
        return;
    }
    QImage image(321, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        TranslateFigure();
        RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ);
        ScaleFigure();
        ReflectFigure();
        QPainter p(&image);
        p.setPen(QColor(PaletteColor(0)));
        QPointF last;
        bool line = false;
        for (const char16_t c : gWire) {
            if (c >= u'A' && c <= u'Z') {
                float X = 0, Y = 0;
                ProjectToScreen(gChouten[c - u'A'], X, Y);
                const QPointF here(X, Y);
                if (line) p.drawLine(last, here);
                else p.drawPoint(here);
                last = here;
            } else {
                line = c == u'-';
            }
        }
        for (int i = 0; i < gChoutenCount; ++i) {
            float X = 0, Y = 0;
            ProjectToScreen(gChouten[i], X, Y);
            p.setPen(QColor(PaletteColor(i % 15)));
            p.setBrush(QColor(PaletteColor(i % 15)));
            p.drawEllipse(QPointF(X, Y), 3, 3);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawnPassFloor)->Unit(benchmark::kMicrosecond);

} // namespace

// Called by the benchmark program's main before the runs, after the application exists.
void ForgetBenchWindow() { gWindow.reset(); }
