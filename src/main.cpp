#include "platform/widgets/app_setup.h"
#include "platform/widgets/message_box_widget.h"
#include "ui/main/command_line.h"
#include "ui/main/frmMain.h"
#include "ui/main/main_commands.h"
#include "ui/main/zoom.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const CommandLineRequest request = ParseCommandLine(QApplication::arguments());
    if (!request.run) {
        std::fputs(request.output.toLocal8Bit().constData(), stdout);
        std::fputs(request.error.toLocal8Bit().constData(), stderr);
        return request.exitCode;
    }
    InstallMessageBoxes();
    StartZoom(request.zoomPercent);
    frmMain window;
    window.Start();
    // The file given is read as LOAD reads it, once the window with the first figure is up.
    if (!request.file.isEmpty())
        QMetaObject::invokeMethod(&window, [&] { window.ReadFigureFileCommand(request.file); },
                                  Qt::QueuedConnection);
    return app.exec();
}
