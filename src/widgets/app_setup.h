#pragma once

class QApplication;
class QCoreApplication;

// The application's name, version and maker (for QSettings). Needs no application object, so the
// command line can answer --help and --version without a display.
void NameApplication();

// Qt's own texts (standard buttons, command-line options) in Japanese.
void InstallJapaneseTranslations(QCoreApplication& app);

// Font substitutions for the families the windows name, the Japanese texts of Qt's standard
// buttons, NameApplication, InstallJapaneseTranslations and the zooming style. Call once after
// the QApplication exists.
void SetUpApplication(QApplication& app);
