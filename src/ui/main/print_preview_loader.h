#pragma once

#include "print/print_preview.h"

#include <QString>

class QWidget;

// The print module in the program's own folder.
QString PrintModulePath();

// Opens the print preview from the module at modulePath, loaded on the first call. When the
// module cannot be loaded it says so in a message box and returns false.
bool OpenPrintPreview(const QString& modulePath, QWidget* parent, const PaintPage& paint,
                      const ShowDialog& show, const BeforeHiding& beforeHiding);
