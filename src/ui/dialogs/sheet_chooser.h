#pragma once

#include "widgets/modal.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// 練習問題のプリント…'s chooser: the kind of the problems, how many, and the seed that makes them.
// OK accepts it as it stands; the core reads the boxes (CurrentExerciseSheet).
class SheetChooser : public HandsKeysBack<QDialog> {
public:
    explicit SheetChooser(QWidget* parent);

    int KindIndex() const;
    QString CountText() const;
    QString SeedText() const;

private:
    QComboBox* cboKind;
    QLineEdit* txtCount;
    QLineEdit* txtSeed;
};
