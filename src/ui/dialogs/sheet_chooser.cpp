#include "ui/dialogs/sheet_chooser.h"

#include "desktop_platform/qt_text.h"
#include "program/current_exercise_sheet.h"
#include "text/string_ops.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

SheetChooser::SheetChooser(QWidget* parent)
    : HandsKeysBack<QDialog>(parent),
      cboKind(new QComboBox(this)),
      txtCount(new QLineEdit(this)),
      txtSeed(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SheetChooser"));
    setWindowTitle(QStringLiteral("練習問題のプリント"));
    cboKind->setObjectName(QStringLiteral("cboKind"));
    txtCount->setObjectName(QStringLiteral("txtCount"));
    txtSeed->setObjectName(QStringLiteral("txtSeed"));
    for (ExerciseKind kind : ExerciseSheetKinds()) cboKind->addItem(Q(ExerciseKindName(kind)));
    txtCount->setText(Q(DecimalText(kSheetStartProblems)));
    txtSeed->setText(Q(DecimalText(SuggestedSheetSeed())));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("移動の種類"), cboKind);
    form->addRow(QStringLiteral("問題の数"), txtCount);
    form->addRow(QStringLiteral("seed"), txtSeed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("印刷"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int SheetChooser::KindIndex() const { return cboKind->currentIndex(); }
QString SheetChooser::CountText() const { return txtCount->text(); }
QString SheetChooser::SeedText() const { return txtSeed->text(); }
