#pragma once

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// The print preview lives in a module of its own, loaded on first use, so that the program
// starts without the print support library. The module and the program share this entry point.

// Paints the page on the printer the preview asks for.
using PaintPage = std::function<void(QPagedPaintDevice&)>;
// Opens the preview as the program opens its dialogs, and returns when it has closed.
using ShowDialog = std::function<void(QDialog&)>;
// Called as the preview hides, while it still has the keys, so that they can be handed on.
using BeforeHiding = std::function<void(QWidget&)>;
using PrintPreviewEntry = void (*)(QWidget* parent, const PaintPage& paint, const ShowDialog& show,
                                   const BeforeHiding& beforeHiding);

// The name the program looks the entry point up by.
inline constexpr char kPrintPreviewEntry[] = "TessaroPreviewPrint";
// The module's path under the program's folder.
inline constexpr char kPrintModuleFile[] = "modules/libtessaro_print.so";
