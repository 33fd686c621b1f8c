/*
 * Builds a small form with start values already filled in and gives back what the user left in it.
 * The texts are returned raw, without any check here.
 */
#include "ui/dialogs/sheet_chooser.h"

#include "desktop_platform/qt_text.h"
#include "program/current_exercise_sheet.h"
#include "text/string_ops.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <string_view>

namespace {

// Makes the string that Q takes out of the core's constant views.
QString Text(std::u16string_view text) { return Q(std::u16string(text)); }

} // namespace

SheetChooser::SheetChooser(QWidget* parent)
    : HandsKeysBack<QDialog>(parent),
      cboKind(new QComboBox(this)),
      txtCount(new QLineEdit(this)),
      txtSeed(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SheetChooser"));
    setWindowTitle(Text(kSheetChooserTitle));
    cboKind->setObjectName(QStringLiteral("cboKind"));
    txtCount->setObjectName(QStringLiteral("txtCount"));
    txtSeed->setObjectName(QStringLiteral("txtSeed"));
    // The entries go in unsorted, so KindIndex is also the position in ExerciseSheetKinds.
    for (ExerciseKind kind : ExerciseSheetKinds()) cboKind->addItem(Q(ExerciseKindName(kind)));
    txtCount->setText(Q(DecimalText(kSheetStartProblems)));
    // The seed is suggested anew for each chooser built, and the user can type over it.
    txtSeed->setText(Q(DecimalText(SuggestedSheetSeed())));
    auto* form = new QFormLayout(this);
    form->addRow(Text(kSheetKindLabel), cboKind);
    form->addRow(Text(kSheetCountLabel), txtCount);
    form->addRow(Text(kSheetSeedLabel), txtSeed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    // Only the caption changes: the button keeps its accept role, so the box's accepted signal
    // still fires for it.
    buttons->button(QDialogButtonBox::Ok)->setText(Text(kSheetPrintCaption));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text(kSheetCancelCaption));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// The combo box gives -1 when it has no current entry.
int SheetChooser::KindIndex() const { return cboKind->currentIndex(); }
QString SheetChooser::CountText() const { return txtCount->text(); }
QString SheetChooser::SeedText() const { return txtSeed->text(); }
