/*
 * Gives the fuzz harnesses one process-wide Qt application, a temporary program folder and a way
 * to put an input there as a real file. SetUpFuzzProgram comes before WriteInput, whose path is
 * built from the program folder.
 */
#include "fuzz_support.h"

#include "desktop_platform/qt_file_store.h"
#include "desktop_platform/qt_text.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "program/start_up.h"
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
    // Harnesses call this for every input; the folder pointer doubles as the mark that set-up has
    // been done.
    if (gFolder) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they have to outlive this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    SetUpApplication(*app);
    // The readers and the writer reach the file system only through the installed store.
    InstallDesktopPlatform();
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    gFolder = new QTemporaryDir(base + QStringLiteral("/tessaro-fuzz-XXXXXX"));
    // Comes after InstallDesktopPlatform, which sets the program folder to the executable's own.
    SetProgramFolder(U(gFolder->path()));
    SetMessageBoxHandler([](const MessageBoxRequest& r) {
        // Cancel wherever the box offers it, so a Retry question is never answered with another
        // try.
        return r.buttons == MsgButtons::RetryCancel || r.buttons == MsgButtons::OKCancel ||
                       r.buttons == MsgButtons::YesNoCancel
                   ? MsgAnswer::Cancel
                   : MsgAnswer::No;
    });
    StartProgramState();
}

std::u16string WriteInput(const char16_t* name, const uint8_t* data, size_t size)
{
    const std::u16string path = ProgramFilePath(name);
    QFile f(Q(path));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}
