#include "ui/dialogs/frmEdit.h"

#include "desktop_platform/qt_text.h"
#include "model/figure.h"
#include "program/vertex_edit.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/choice_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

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
    SetTabOrder(tabOrder);
    SetKeys<frmEdit>(*this, keys);
    KeepOnOneLine(txtWire);

    // A click, also on the entry already chosen, or a key shows the entry once (the list's
    // handler); so does a choice the program makes.
    connect(lstChouten, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstChouten->InUserAction() && !lstChouten->selectedItems().isEmpty())
            lstChouten_Click();
    });

    Show(EditorStart());
    Control("cmdOK")->setFocus();
}

EditorBoxes frmEdit::Boxes() const
{
    EditorBoxes b;
    const QList<QListWidgetItem*> selected = lstChouten->selectedItems();
    b.row = selected.isEmpty() ? -1 : lstChouten->row(selected.first());
    b.letter = U(lblChouten->text());
    b.x = U(TextX->text());
    b.y = U(TextY->text());
    b.z = U(TextZ->text());
    b.wire = U(txtWire->text());
    return b;
}

void frmEdit::Show(const EditorBoxes& b)
{
    {
        // The editor's own choice shows the entry here, not through the list's handler.
        const QSignalBlocker block(lstChouten);
        while (lstChouten->count() > gChoutenCount)
            delete lstChouten->takeItem(lstChouten->count() - 1);
        for (int i = 0; i < gChoutenCount; ++i) {
            const QString entry = Q(VertexEntryText(i));
            if (i >= lstChouten->count()) lstChouten->addItem(entry);
            else if (lstChouten->item(i)->text() != entry) lstChouten->item(i)->setText(entry);
        }
        if (b.row >= 0 && b.row < lstChouten->count() && Boxes().row != b.row)
            lstChouten->setCurrentRow(b.row);
    }
    // A box keeps its cursor and selection where the operation left its text alone.
    const auto set = [](QLineEdit* box, const std::u16string& text) {
        if (box->text() != Q(text)) box->setText(Q(text));
    };
    lblChouten->setText(Q(b.letter));
    set(TextX, b.x);
    set(TextY, b.y);
    set(TextZ, b.z);
    set(txtWire, b.wire);
}

void frmEdit::lstChouten_Click()
{
    const int i = lstChouten->currentRow();
    if (i < 0 || i >= gChoutenCount) return;
    Show(ChooseVertex(Boxes(), i));
    TextX->setFocus();
}

void frmEdit::cmdDainyu_Click()
{
    AssignVertex(Boxes());
    Show(Boxes());
}

void frmEdit::cmdApend_Click()
{
    const int before = gChoutenCount;
    Show(AppendInEditor(Boxes()));
    if (gChoutenCount != before) TextX->setFocus();
}

void frmEdit::cmdInsert_Click()
{
    const int before = gChoutenCount;
    Show(InsertInEditor(Boxes()));
    if (gChoutenCount != before) TextX->setFocus();
}

void frmEdit::cmdDelete_Click()
{
    const int before = gChoutenCount;
    Show(DeleteInEditor(Boxes()));
    if (gChoutenCount != before) TextX->setFocus();
}

void frmEdit::cmdClear_Click() { Show(ClearInEditor(Boxes())); }

void frmEdit::Commit(DialogResult result)
{
    CommitEditor(Boxes());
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
