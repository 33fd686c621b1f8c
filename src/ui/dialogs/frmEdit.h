#pragma once

#include "program/vertex_edit.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/modal_form.h"

// Result of the editor.
extern DialogResult gEditResult;

class ChoiceList;

// The vertex and wire editor. Works on the current figure directly; OK and 設定 commit,
// キャンセル (and any close by the window system) puts back the figure it opened on. Created at
// each opening.
class frmEdit : public ModalForm {
public:
    explicit frmEdit(QWidget* parent = nullptr);

    void lstChouten_Click();
    void cmdDainyu_Click();
    void cmdApend_Click();
    void cmdInsert_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdOK_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    // The boxes as typed, and the boxes and the list as an operation of the core left them.
    EditorBoxes Boxes() const;
    void Show(const EditorBoxes& boxes);
    void Commit(DialogResult result);

    // The figure as the editor found it, for キャンセル.
    const Figure opened_ = CurrentFigure();
    ChoiceList* lstChouten;
    QLineEdit* txtWire;
    QLabel* lblChouten;
    QLineEdit* TextX;
    QLineEdit* TextY;
    QLineEdit* TextZ;
};
