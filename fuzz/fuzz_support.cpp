#include "fuzz_support.h"

#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/main/start_up.h"
#include "widgets/app_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QTemporaryDir* gFolder = nullptr;
} // namespace

void SetUpFuzzProgram()
{
    if (gFolder) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    SetUpApplication(*app);
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    gFolder = new QTemporaryDir(base + QStringLiteral("/tessaro-fuzz-XXXXXX"));
    SetProgramFolder(gFolder->path());
    SetMessageBoxHandler([](const MessageBoxRequest& r) {
        return r.buttons == MsgButtons::RetryCancel || r.buttons == MsgButtons::OKCancel ||
                       r.buttons == MsgButtons::YesNoCancel
                   ? MsgAnswer::Cancel
                   : MsgAnswer::No;
    });
    StartProgramState();
}

QString WriteInput(const char* name, const uint8_t* data, size_t size)
{
    const QString path = ProgramFilePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}
