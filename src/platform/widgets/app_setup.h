#pragma once

class QApplication;

// Font substitutions for the families the windows name, the Japanese texts of Qt's standard
// buttons, and the application's name, version and maker (for QSettings). Call once after the
// QApplication exists.
void SetUpApplication(QApplication& app);
