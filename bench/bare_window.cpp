// The yardstick of bench/idle_memory.sh: a bare Qt Widgets window of the main window's size at
// 100 % (9600 x 5640 twips, 15 twips a pixel) holding one label, what any Qt program of that size
// costs at idle. The label is Japanese, as every text of Tessaro is, so that a Japanese face is
// loaded here too; no font, style or palette of Tessaro's is set.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("tessaro_bare_window"));
    window.setFixedSize(9600 / 15, 5640 / 15);
    QLabel label(QStringLiteral("図形ファイル"), &window);
    label.move(8, 8);
    window.move(0, 0);
    window.show();
    return app.exec();
}
