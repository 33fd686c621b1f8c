#include "ui/dialogs/frmEdit.h"

#include "desktop_platform/qt_message.h"
#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "program/vertex_edit.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/choice_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

DialogResult gEditResult = DialogResult::Cancel;

frmEdit::frmEdit(QWidget* parent) : ModalForm(frmEditLayout(), parent)
{
    // clang-format off
    static const FormHandler<frmEdit> handlers[] = {
        {"lstChouten", &frmEdit::lstChouten_Click},
        {"cmdApend", &frmEdit::cmdApend_Click},
        {"cmdDelete", &frmEdit::cmdDelete_Click},
        {"cmdDainyu", &frmEdit::cmdDainyu_Click},
        {"cmdClear", &frmEdit::cmdClear_Click},
        {"cmdInsert", &frmEdit::cmdInsert_Click},
        {"cmdCancel", &frmEdit::cmdCancel_Click},
        {"cmdSettei", &frmEdit::cmdSettei_Click},
        {"cmdOK", &frmEdit::cmdOK_Click},
    };
    static const FormBox<frmEdit> boxes[] = {
        {"txtWire", &frmEdit::txtWire},
        {"TextX", &frmEdit::TextX},
        {"TextY", &frmEdit::TextY},
        {"TextZ", &frmEdit::TextZ},
    };
    // clang-format on
    BuildControls<frmEdit>(*this, frmEditLayout(), handlers, boxes);
    // The table's list is a ChoiceList.
    lstChouten = static_cast<ChoiceList*>(Control<QListWidget>("lstChouten"));
    lblChouten = Control<QLabel>("lblChouten");
    txtWire->setText(Q(gWire));
    KeepOnOneLine(txtWire);

    // A click, also on the entry already chosen, or a key shows the entry once (the list's
    // handler); so does a choice the program makes.
    connect(lstChouten, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstChouten->InUserAction() && !lstChouten->selectedItems().isEmpty())
            lstChouten_Click();
    });

    for (int i = 0; i < gChoutenCount; ++i) lstChouten->addItem(Q(VertexEntryText(i)));
}

void frmEdit::RefreshChoutenList()
{
    for (int i = 0; i < gChoutenCount && i < lstChouten->count(); ++i)
        lstChouten->item(i)->setText(Q(VertexEntryText(i)));
}

void frmEdit::SelectEntry(int i)
{
    if (i < 0 || i >= lstChouten->count()) return;
    lstChouten->setCurrentRow(i);
    lstChouten_Click();
}

void frmEdit::lstChouten_Click()
{
    const int i = lstChouten->currentRow();
    if (i < 0 || i >= gChoutenCount) return;
    lblChouten->setText(QString(VertexLetter(i)));
    TextX->setText(Q(FormatNumber(gChouten[i].x)));
    TextY->setText(Q(FormatNumber(gChouten[i].y)));
    TextZ->setText(Q(FormatNumber(gChouten[i].z)));
    TextX->setFocus();
}

void frmEdit::cmdDainyu_Click()
{
    const QList<QListWidgetItem*> selected = lstChouten->selectedItems();
    if (selected.isEmpty()) return;
    const int i = lstChouten->row(selected.first());
    if (i < 0 || i >= gChoutenCount) return;
    gChouten[i] = {ReadSingle(V(TextX->text())), ReadSingle(V(TextY->text())),
                   ReadSingle(V(TextZ->text()))};
    lstChouten->item(i)->setText(Q(VertexEntryText(i)));
}

void frmEdit::cmdApend_Click()
{
    cmdDainyu_Click();
    const int n = gChoutenCount;
    if (!AppendVertex()) return;
    lstChouten->addItem(Q(VertexEntryText(n)));
    txtWire->setText(txtWire->text() + VertexLetter(n));
    SelectEntry(n);
    TextX->setFocus();
}

void frmEdit::cmdInsert_Click()
{
    if (gChoutenCount >= MAXCHOUTEN - 1) return;
    const QList<QListWidgetItem*> selected = lstChouten->selectedItems();
    const int i = selected.isEmpty() ? 0 : lstChouten->row(selected.first());
    cmdApend_Click();
    OpenGapAt(i);
    RefreshChoutenList();
    SelectEntry(i);
}

void frmEdit::cmdDelete_Click()
{
    cmdDainyu_Click();
    if (lstChouten->count() == 0) return;
    const QList<QListWidgetItem*> selected = lstChouten->selectedItems();
    // Nothing is selected: there is no vertex to remove.
    if (selected.isEmpty()) return;
    const int i = lstChouten->row(selected.first());
    if (!DeleteVertex(i)) return;
    delete lstChouten->takeItem(i);
    if (lstChouten->count() > 0) SelectEntry(i > 0 ? i - 1 : 0);
    else {
        lblChouten->clear();
        TextX->clear();
        TextY->clear();
        TextZ->clear();
    }
    RefreshChoutenList();
    TextX->setFocus();
}

void frmEdit::cmdClear_Click()
{
    if (ShowMessage(QStringLiteral("クリアしてもいいですか。"), QStringLiteral("確認"),
                    MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    lstChouten->clear();
    gChoutenCount = 0;
    txtWire->setText(QStringLiteral("@"));
    gChouten[0] = Zahyo{};
    lblChouten->clear();
    TextX->clear();
    TextY->clear();
    TextZ->clear();
}

void frmEdit::Commit(DialogResult result)
{
    cmdDainyu_Click();
    gWire = U(txtWire->text());
    CommitFigure();
    gEditResult = result;
    hide();
}

void frmEdit::cmdOK_Click() { Commit(DialogResult::OK); }
void frmEdit::cmdSettei_Click() { Commit(DialogResult::Settei); }

void frmEdit::cmdCancel_Click()
{
    RevertFigure();
    gEditResult = DialogResult::Cancel;
    hide();
}
