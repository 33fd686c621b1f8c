#include "platform/app_setup.h"
#include "ui/main/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    frmMain window;
    window.Start();
    return app.exec();
}
