// The composite 'TRSI' repeated many times on the letter F, run as the 連続変形 button runs it and
// drawn in the real main window (off screen unless QT_QPA_PLATFORM says otherwise): prints the
// time taken and the resident memory along the way.
#include "desktop_platform/qt_text.h"
#include "display/display_areas.h"
#include "geometry/composite.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "program/main_routines.h"
#include "scene/figure_render.h"
#include "ui/main/frmMain.h"
#include "widgets/app_setup.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
long ResidentKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}
// --history ENTRIES PASSES: that many composite runs of PASSES passes each, pressed as the
// 連続変形 button and kept in the undo history, to show what the history's bound holds in memory.
int RecordLongRuns(frmMain& w, int entries, int passes)
{
    // A small step, so that every run draws new positions; every third entry a fresh frame, so
    // that both short pictures (kept as lists) and long ones (kept as pixels) are in the history.
    gCmd = u"TR";
    gIdouX = 0.01f;
    gRotateAngle = 0.5f;
    SetModalDriver([](QDialog& d) {
        if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOK"))) ok->click();
    });
    const long before = ResidentKiB();
    for (int i = 1; i <= entries; ++i) {
        gNrepeat = static_cast<int16_t>(std::clamp(i % 2 ? passes : passes / 6, 1, 32767));
        if (i % 3 == 0) w.cmdDispAll_Click();
        else w.cmdFukugou_Click();
        if (i % 10 == 0) {
            std::printf("%4d runs  %4d entries kept  %7ld KiB resident\n", i, w.History().count(),
                        ResidentKiB());
            std::fflush(stdout);
        }
    }
    std::printf("resident before %ld KiB, after %ld KiB\n", before, ResidentKiB());
    SetModalDriver(nullptr);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    const bool history = argc > 1 && QByteArrayView(argv[1]) == "--history";
    const int passes = history ? 0 : argc > 1 ? std::atoi(argv[1]) : 32767;
    SetMessageBoxHandler([](const MessageBoxRequest&) { return MsgAnswer::OK; });
    // The library is copied next to the program, one folder up from the benchmarks.
    SetProgramFolder(U(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    frmMain w;
    w.Start();
    // The figure with the most vertices.
    auto* list = w.findChild<QListWidget*>(QStringLiteral("lstZukei"));
    list->setCurrentRow(1);
    if (gChoutenCount != 10) {
        std::fprintf(stderr, "the letter F was not loaded\n");
        return 1;
    }
    gCmd = u"TRSI";
    if (history)
        return RecordLongRuns(w, argc > 2 ? std::atoi(argv[2]) : 150,
                              argc > 3 ? std::atoi(argv[3]) : 300);
    const long before = ResidentKiB();
    QElapsedTimer timer;
    timer.start();
    const int chunk = 1000;
    for (int done = 0; done < passes;) {
        const int n = std::min(chunk, passes - done);
        gNrepeat = static_cast<int16_t>(n);
        RunCompositeSequence();
        done += n;
        std::printf("%6d passes  %8.3f s  %7ld KiB resident\n", done, timer.elapsed() / 1000.0,
                    ResidentKiB());
        std::fflush(stdout);
    }
    std::printf("resident before %ld KiB, after %ld KiB\n", before, ResidentKiB());
    if (const PictureArea* cood = CoodArea())
        std::printf("display list: %zu primitives kept, older ones folded: %s\n",
                    cood->List().Count(), cood->List().HasFolded() ? "yes" : "no");
    return 0;
}
