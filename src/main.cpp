#include "platform/widgets/app_setup.h"
#include "platform/widgets/message_box_widget.h"
#include "ui/main/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    InstallMessageBoxes();
    frmMain window;
    window.Start();
    return app.exec();
}
