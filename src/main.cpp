#include "geometry/random_choice.h"
#include "program/main_routines.h"
#include "ui/main/command_line.h"
#include "ui/main/frmMain.h"
#include "ui/main/zoom.h"
#include "widgets/app_setup.h"
#include "widgets/message_box_widget.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Prints what the command line answers instead of running; returns its exit code.
int Answer(const CommandLineRequest& request)
{
    std::fputs(request.output.toLocal8Bit().constData(), stdout);
    std::fputs(request.error.toLocal8Bit().constData(), stderr);
    return request.exitCode;
}

bool AsksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* o : {"-h", "--help", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], o) == 0) return true;
    }
    return false;
}

// No window system is named, so the application object could not start: the command line must answer first.
bool NoDisplayNamed()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// While the application object starts: Qt reports a display it cannot open with English lines
// and an abort, which give way to our message and exit code 1; the platform's other lines are
// kept until the start has succeeded.
QtMessageHandler usualMessages = nullptr;
QList<std::tuple<QtMsgType, QByteArray, QString>> platformLines;

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayText().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        platformLines.append({type, QByteArray(context.category), message});
        return;
    }
    if (usualMessages) usualMessages(type, context, message);
}

void EndStartUpMessages()
{
    qInstallMessageHandler(usualMessages);
    for (const auto& [type, category, message] : platformLines) {
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        if (usualMessages) usualMessages(type, context, message);
    }
    platformLines.clear();
}

// What start-up allocated and freed again goes back to the system: glibc would keep it.
void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Long enough for the window to be shown and painted for the first time.
constexpr int kStartUpSettledMs = 1000;

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer in a terminal without a display, and so does a usage error there;
    // with a display, Qt's own options (-platform, -style) are taken out before the parser sees them.
    const bool noDisplay = NoDisplayNamed();
    if (noDisplay || AsksForHelpOrVersion(argc, argv)) {
        NameApplication();
        CommandLineRequest request;
        {
            QCoreApplication core(argc, argv);
            InstallJapaneseTranslations(core);
            request = ParseCommandLine(QCoreApplication::arguments());
        }
        if (!request.run && (request.exitCode == 0 || noDisplay)) return Answer(request);
    }
    usualMessages = qInstallMessageHandler(StartUpMessages);
    QApplication app(argc, argv);
    EndStartUpMessages();
    SetUpApplication(app);
    const CommandLineRequest request = ParseCommandLine(QApplication::arguments());
    if (!request.run) return Answer(request);
    InstallMessageBoxes();
    StartZoom(request.zoomPercent);
    SeedChoices(request.seed);
    frmMain window;
    window.Start();
    // The file given is read as LOAD reads it, once the window with the first figure is up.
    if (!request.file.isEmpty())
        QMetaObject::invokeMethod(
            &window, [&] { window.OpenFigureFile(request.file); }, Qt::QueuedConnection);
    QTimer::singleShot(kStartUpSettledMs, &window, [] { ReturnFreedMemory(); });
    return app.exec();
}
