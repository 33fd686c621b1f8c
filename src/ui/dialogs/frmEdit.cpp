#include "ui/dialogs/frmEdit.h"

#include "desktop_platform/qt_message.h"
#include "desktop_platform/qt_text.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/vertex_edit.h"
#include "widgets/choice_list.h"
#include "widgets/place.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

DialogResult gEditResult = DialogResult::Cancel;

frmEdit::frmEdit(QWidget* parent)
    : ModalForm("frmEdit", QStringLiteral("頂点の座標"), QRect(100, 100, 5610, 5190), parent)
{
    auto* list = Place(new ChoiceList(this), "lstChouten", QRect(120, 120, 3735, 2190),
                       QStringLiteral("頂点の一覧"));
    lstChouten = list;
    AddLabel("Label1", QStringLiteral("結線コマンド"), QRect(120, 2400, 1455, 255));
    txtWire = AddTextBox("txtWire", Q(gWire), QRect(120, 2640, 5295, 495),
                         QStringLiteral("結線コマンド"));
    AddLabel("Label2", QStringLiteral("頂点"), QRect(120, 3360, 495, 255));
    lblChouten = AddLabel("lblChouten", QString(), QRect(720, 3360, 495, 255));
    lblChouten->setAccessibleName(QStringLiteral("選んだ頂点"));
    AddLabel("Label3", QStringLiteral("Ｘ"), QRect(240, 3840, 255, 255));
    TextX =
        AddTextBox("TextX", QString(), QRect(600, 3720, 1935, 405), QStringLiteral("頂点のＸ座標"));
    AddLabel("Label4", QStringLiteral("Ｙ"), QRect(240, 4320, 255, 375));
    TextY =
        AddTextBox("TextY", QString(), QRect(600, 4200, 1935, 405), QStringLiteral("頂点のＹ座標"));
    AddLabel("Label5", QStringLiteral("Ｚ"), QRect(240, 4800, 255, 375));
    TextZ =
        AddTextBox("TextZ", QString(), QRect(600, 4680, 1935, 405), QStringLiteral("頂点のＺ座標"));
    auto* apend = AddButton("cmdApend", QStringLiteral("追加"), QRect(2760, 3240, 855, 390));
    auto* del = AddButton("cmdDelete", QStringLiteral("削除"), QRect(2760, 3720, 855, 375));
    auto* dainyu = AddButton("cmdDainyu", QStringLiteral("代入"), QRect(2760, 4200, 855, 375));
    auto* clear = AddButton("cmdClear", QStringLiteral("クリア"), QRect(2760, 4680, 855, 375));
    auto* insert = AddButton("cmdInsert", QStringLiteral("挿入"), QRect(3960, 3720, 975, 375));
    auto* cancel =
        AddButton("cmdCancel", QStringLiteral("キャンセル"), QRect(4200, 480, 1215, 495));
    auto* settei = AddButton("cmdSettei", QStringLiteral("設定"), QRect(4200, 1200, 1215, 495));
    auto* ok = AddButton("cmdOK", QStringLiteral("OK"), QRect(4200, 1920, 1215, 495));
    SetTabOrder({ok, txtWire, cancel, lstChouten, TextX, TextY, TextZ, dainyu, apend, del, clear,
                 settei, insert});

    for (QLineEdit* box : {TextX, TextY, TextZ, txtWire}) SelectAllOnFocus(box);
    OnEnter(TextX, [this] {
        cmdDainyu_Click();
        TextY->setFocus();
    });
    OnEnter(TextY, [this] {
        cmdDainyu_Click();
        TextZ->setFocus();
    });
    OnEnter(TextZ, [this] {
        cmdDainyu_Click();
        TextX->setFocus();
    });
    for (QLineEdit* box : {TextX, TextY, TextZ}) EscapeMovesTo(box, cancel);
    EnterMovesTo(txtWire, TextX);
    KeepOnOneLine(txtWire);

    // A click, also on the entry already chosen, or a key shows the entry once; so does a choice
    // the program makes.
    list->SetOnChoose([this](int) { lstChouten_Click(); });
    connect(lstChouten, &QListWidget::itemSelectionChanged, this, [this, list] {
        if (!list->InUserAction() && !lstChouten->selectedItems().isEmpty()) lstChouten_Click();
    });
    connect(dainyu, &QPushButton::clicked, this, [this] { cmdDainyu_Click(); });
    connect(apend, &QPushButton::clicked, this, [this] { cmdApend_Click(); });
    connect(insert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
    connect(del, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(settei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    for (int i = 0; i < gChoutenCount; ++i) lstChouten->addItem(VertexEntryText(i));
    ok->setFocus();
}

void frmEdit::RefreshChoutenList()
{
    for (int i = 0; i < gChoutenCount && i < lstChouten->count(); ++i)
        lstChouten->item(i)->setText(VertexEntryText(i));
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
    lstChouten->item(i)->setText(VertexEntryText(i));
}

void frmEdit::cmdApend_Click()
{
    cmdDainyu_Click();
    const int n = gChoutenCount;
    if (!AppendVertex()) return;
    lstChouten->addItem(VertexEntryText(n));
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
