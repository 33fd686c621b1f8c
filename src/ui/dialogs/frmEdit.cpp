#include "ui/dialogs/frmEdit.h"

#include "desktop_platform/qt_message.h"
#include "desktop_platform/qt_text.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "program/vertex_edit.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/choice_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

DialogResult gEditResult = DialogResult::Cancel;

frmEdit::frmEdit(QWidget* parent)
    : ModalForm("frmEdit", QStringLiteral("頂点の座標"), QRect(100, 100, 5610, 5190), parent)
{
    using Row = FormRow<frmEdit>;
    // clang-format off
    static const Row rows[] = {
        Row::List("lstChouten", "頂点の一覧", {120, 120, 3735, 2190}, &frmEdit::lstChouten_Click),
        Row::Label("Label1", "結線コマンド", {120, 2400, 1455, 255}),
        Row::Box("txtWire", "", {120, 2640, 5295, 495}, "結線コマンド", &frmEdit::txtWire),
        Row::Label("Label2", "頂点", {120, 3360, 495, 255}),
        Row::Label("lblChouten", "", {720, 3360, 495, 255}, "選んだ頂点"),
        Row::Label("Label3", "Ｘ", {240, 3840, 255, 255}),
        Row::Box("TextX", "", {600, 3720, 1935, 405}, "頂点のＸ座標", &frmEdit::TextX),
        Row::Label("Label4", "Ｙ", {240, 4320, 255, 375}),
        Row::Box("TextY", "", {600, 4200, 1935, 405}, "頂点のＹ座標", &frmEdit::TextY),
        Row::Label("Label5", "Ｚ", {240, 4800, 255, 375}),
        Row::Box("TextZ", "", {600, 4680, 1935, 405}, "頂点のＺ座標", &frmEdit::TextZ),
        Row::Button("cmdApend", "追加", {2760, 3240, 855, 390}, &frmEdit::cmdApend_Click),
        Row::Button("cmdDelete", "削除", {2760, 3720, 855, 375}, &frmEdit::cmdDelete_Click),
        Row::Button("cmdDainyu", "代入", {2760, 4200, 855, 375}, &frmEdit::cmdDainyu_Click),
        Row::Button("cmdClear", "クリア", {2760, 4680, 855, 375}, &frmEdit::cmdClear_Click),
        Row::Button("cmdInsert", "挿入", {3960, 3720, 975, 375}, &frmEdit::cmdInsert_Click),
        Row::Button("cmdCancel", "キャンセル", {4200, 480, 1215, 495}, &frmEdit::cmdCancel_Click),
        Row::Button("cmdSettei", "設定", {4200, 1200, 1215, 495}, &frmEdit::cmdSettei_Click),
        Row::Button("cmdOK", "OK", {4200, 1920, 1215, 495}, &frmEdit::cmdOK_Click),
    };
    static const char* const tabOrder[] = {
        "cmdOK", "txtWire", "cmdCancel", "lstChouten", "TextX", "TextY", "TextZ", "cmdDainyu",
        "cmdApend", "cmdDelete", "cmdClear", "cmdSettei", "cmdInsert",
    };
    // x Enter y Enter z Enter types a vertex: each Enter stores the box's coordinate.
    static const FormKeys<frmEdit> keys[] = {
        {"txtWire", "TextX", nullptr},
        {"TextX", "TextY", "cmdCancel", &frmEdit::cmdDainyu_Click},
        {"TextY", "TextZ", "cmdCancel", &frmEdit::cmdDainyu_Click},
        {"TextZ", "TextX", "cmdCancel", &frmEdit::cmdDainyu_Click},
    };
    // clang-format on
    AddControls<frmEdit>(*this, rows);
    // The table's list is a ChoiceList.
    lstChouten = static_cast<ChoiceList*>(Control<QListWidget>("lstChouten"));
    lblChouten = Control<QLabel>("lblChouten");
    txtWire->setText(Q(gWire));
    SetTabOrder(tabOrder);
    SetKeys<frmEdit>(*this, keys);
    KeepOnOneLine(txtWire);

    // A click, also on the entry already chosen, or a key shows the entry once (the list's
    // handler); so does a choice the program makes.
    connect(lstChouten, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstChouten->InUserAction() && !lstChouten->selectedItems().isEmpty())
            lstChouten_Click();
    });

    for (int i = 0; i < gChoutenCount; ++i) lstChouten->addItem(Q(VertexEntryText(i)));
    Control("cmdOK")->setFocus();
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
