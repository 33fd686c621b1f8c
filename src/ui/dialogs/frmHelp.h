#pragma once

#include "ui/dialogs/modal_form.h"

class QPlainTextEdit;

// The text of a help file of the program folder, every line followed by CR LF; a file that
// cannot be read gives the line path + "がありません。".
QString LoadHelpFileText(const QString& name);
// The text of a help file's bytes.
QString HelpTextOf(const QByteArray& data);

// The help viewer. Created once, only hidden afterwards, so it keeps the text shown last.
class frmHelp : public ModalForm {
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // The text the box holds, with its CR LF line ends.
    QString HelpText() const { return text_; }
    void LoadHelpText(const QString& name);

    void cmdUsage_Click();
    void cmdLearn_Click();
    void cmdEditCW_Click();
    void cmdReturn_Click() { hide(); }

protected:
    void CloseAsCancel() override { cmdReturn_Click(); }
    // 戻る has the focus whenever the viewer opens.
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* txtHelp;
    QString text_;
};
