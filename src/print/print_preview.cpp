#include "print/print_preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <type_traits>

namespace {

// Qt's preview, telling the program as it hides.
class PreviewDialog : public QPrintPreviewDialog {
public:
    PreviewDialog(QPrinter* printer, QWidget* parent, const BeforeHiding& beforeHiding)
        : QPrintPreviewDialog(printer, parent),
          beforeHiding_(beforeHiding)
    {}

    void setVisible(bool visible) override
    {
        if (!visible && beforeHiding_) beforeHiding_(*this);
        QPrintPreviewDialog::setVisible(visible);
    }

private:
    const BeforeHiding& beforeHiding_;
};

} // namespace

// Shows the worksheet's page in a preview titled 印刷, the whole page in view.
extern "C" __attribute__((visibility("default"))) void
TessaroPreviewPrint(QWidget* parent, const PaintPage& paint, const ShowDialog& show,
                    const BeforeHiding& beforeHiding)
{
    static_assert(std::is_same_v<decltype(&TessaroPreviewPrint), PrintPreviewEntry>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tessaro"));
    PreviewDialog dialog(&printer, parent, beforeHiding);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // The whole page in view, not only its width: the sheet is one page.
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Fit page"))
            action->trigger();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(*p); });
    show(dialog);
}
