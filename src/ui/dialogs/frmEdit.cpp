/*
 * Connects the editor's controls to the operations of program/vertex_edit.h. The editing buttons
 * read the controls into an EditorBoxes, pass it to an operation and let Show display the outcome.
 * The vertices are not kept in the form: Show brings the list into line with gChoutenCount and
 * VertexEntryText. OK and settei commit, cancel restores opened_, and all three set gEditResult
 * before the form hides.
 */
#include "ui/dialogs/frmEdit.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "model/figure.h"
#include "program/vertex_edit.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/choice_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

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
    KeepOnOneLine(txtWire);

    // A click, also on the entry already chosen, or a key shows the entry once (the list's
    // handler); so does a choice the program makes.
    connect(lstChouten, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstChouten->InUserAction() && !lstChouten->selectedItems().isEmpty())
            lstChouten_Click();
    });

    Show(EditorStart());
    // Showing the figure chose an entry: the focus goes back where the layout puts it.
    ShowStartState(frmEditLayout());
}

EditorBoxes frmEdit::Boxes() const
{
    EditorBoxes b;
    const QList<QListWidgetItem*> selected = lstChouten->selectedItems();
    // Taken from the selection, not from currentRow, because a list can have a current row with
    // nothing selected; row is -1 then.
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
        // takeItem gives up ownership, hence the delete. With 5 entries and 3 vertices left, rows
        // 4 and 3 go, then the loop below rewrites only those of rows 0 to 2 whose text changed.
        while (lstChouten->count() > gChoutenCount)
            delete lstChouten->takeItem(lstChouten->count() - 1);
        for (int i = 0; i < gChoutenCount; ++i) {
            const QString entry = Q(VertexEntryText(i));
            if (i >= lstChouten->count()) lstChouten->addItem(entry);
            else if (lstChouten->item(i)->text() != entry) lstChouten->item(i)->setText(entry);
        }
        // A row of -1 or one past the end leaves the selection as it is, and a row already
        // selected is not chosen again.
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
    // The boxes are shown as they were read; the call is there to refresh the list entry the
    // assignment may have changed.
    Show(Boxes());
}

void frmEdit::cmdApend_Click()
{
    // The count tells whether the operation took effect: if it is unchanged, the focus stays where
    // it was instead of jumping to the x box. Insert and delete do the same.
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
    // Set before hide, so that code continuing once the form has closed reads this result and not
    // the previous one.
    gEditResult = result;
    hide();
}

void frmEdit::cmdOK_Click() { Commit(DialogResult::OK); }
void frmEdit::cmdSettei_Click() { Commit(DialogResult::Settei); }

void frmEdit::cmdCancel_Click()
{
    // opened_ was copied while the form was being constructed, before any edit, so this takes back
    // assignments, insertions and deletions alike.
    CancelEditor(opened_);
    gEditResult = DialogResult::Cancel;
    hide();
}
