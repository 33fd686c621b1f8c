#include "desktop_platform/qt_file_store.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The logic tests run without a window system: a core application is all the logic needs.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    InstallDesktopPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
