#include "ui/dialogs/frmRotate.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/place.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmRotate::frmRotate(QWidget* parent)
    : ParameterDialog("frmRotate", QStringLiteral("回転移動"), QRect(100, 1000, 3480, 3705), parent)
{
    auto* optX = AddOption("optXjiku", QStringLiteral("ｘ軸回り"), QRect(360, 120, 1215, 375));
    auto* optY = AddOption("optYjiku", QStringLiteral("ｙ軸回り"), QRect(360, 720, 1215, 375));
    auto* optZ = AddOption("optZjiku", QStringLiteral("ｚ軸回り"), QRect(360, 1320, 1215, 375));
    txtValueX = AddTextBox("txtValueX", QStringLiteral("0"), QRect(1800, 120, 1335, 405),
                           QStringLiteral("回転軸のｘ成分"));
    txtValueY = AddTextBox("txtValueY", QStringLiteral("0"), QRect(1800, 480, 1335, 405),
                           QStringLiteral("回転軸のｙ成分"));
    txtValueZ = AddTextBox("txtValueZ", QStringLiteral("0"), QRect(1800, 840, 1335, 405),
                           QStringLiteral("回転軸のｚ成分"));
    AddLabel("Label5", QStringLiteral("角度(度)"), QRect(240, 2040, 975, 255));
    txtAngle = AddTextBox("txtAngle", QStringLiteral("0"), QRect(240, 2280, 1335, 405),
                          QStringLiteral("角度(度)"));
    AddLabel("Label6", QStringLiteral("回数"), QRect(240, 2880, 615, 255))
        ->setAlignment(kCentredCaption);
    txtRCount = AddTextBox("txtRCount", QStringLiteral("1"), QRect(240, 3120, 1335, 405),
                           QStringLiteral("回数"));
    auto* cancel =
        AddButton("cmdCancel", QStringLiteral("キャンセル"), QRect(1800, 1320, 1335, 615));
    auto* settei = AddButton("cmdSettei", QStringLiteral("設定"), QRect(1800, 2040, 1335, 615));
    auto* ok = AddButton("cmdOK", QStringLiteral("ＯＫ"), QRect(1800, 2880, 1335, 615));
    SetTabOrder({txtAngle, txtValueX, txtValueY, txtValueZ, txtRCount, cancel, settei, ok, optX,
                 optY, optZ});
    for (QLineEdit* box : {txtValueX, txtValueY, txtValueZ}) box->setEnabled(false);

    OnChosen(optX, [this] { optXjiku_Click(); });
    OnChosen(optY, [this] { optYjiku_Click(); });
    OnChosen(optZ, [this] { optZjiku_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    ConnectButtons(settei, cancel);

    for (QLineEdit* box : {txtAngle, txtRCount}) {
        SelectAllOnFocus(box);
        EscapeMovesTo(box, cancel);
    }
    EnterMovesTo(txtAngle, txtRCount);
    EnterMovesTo(txtRCount, ok);

    optZ->setChecked(true);
    txtRCount->setText(QStringLiteral("1"));
    txtAngle->setText(Q(NumberText(gRotateAngle)));
    txtAngle->setFocus();
}

void frmRotate::ShowAxis(const char* x, const char* y, const char* z)
{
    txtValueX->setText(QString::fromLatin1(x));
    txtValueY->setText(QString::fromLatin1(y));
    txtValueZ->setText(QString::fromLatin1(z));
}

void frmRotate::optXjiku_Click() { ShowAxis("1", "0", "0"); }
void frmRotate::optYjiku_Click() { ShowAxis("0", "1", "0"); }
void frmRotate::optZjiku_Click() { ShowAxis("0", "0", "1"); }

void frmRotate::StoreValues()
{
    gRotateX = ReadSingle(V(txtValueX->text()));
    gRotateY = ReadSingle(V(txtValueY->text()));
    gRotateZ = ReadSingle(V(txtValueZ->text()));
    gRotateCount = ReadSingle(V(txtRCount->text()));
    gRotateAngle = ReadSingle(V(txtAngle->text()));
}
