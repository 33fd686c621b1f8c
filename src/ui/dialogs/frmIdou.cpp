#include "ui/dialogs/frmIdou.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/place.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmIdou::frmIdou(QWidget* parent)
    : ParameterDialog("frmIdou", QStringLiteral("平行移動"), QRect(0, 1000, 3555, 3615), parent)
{
    auto* optX = AddOption("optXjiku", QStringLiteral("ｘ軸方向"), QRect(360, 120, 1335, 375));
    auto* optY = AddOption("optYjiku", QStringLiteral("ｙ軸方向"), QRect(360, 720, 1335, 375));
    auto* optZ = AddOption("optZjiku", QStringLiteral("ｚ軸方向"), QRect(360, 1320, 1335, 375));
    AddLabel("Label1", QStringLiteral("移動量"), QRect(240, 1920, 735, 255));
    txtKyori = AddTextBox("txtKyori", QStringLiteral("1"), QRect(240, 2160, 1335, 405),
                          QStringLiteral("移動量"));
    AddLabel("Label6", QStringLiteral("回数"), QRect(240, 2760, 615, 255))
        ->setAlignment(kCentredCaption);
    txtICount = AddTextBox("txtICount", QStringLiteral("1"), QRect(240, 3000, 1335, 405),
                           QStringLiteral("回数"));
    auto* cancel =
        AddButton("cmdCancel", QStringLiteral("キャンセル"), QRect(2040, 600, 1335, 615));
    auto* settei = AddButton("cmdSettei", QStringLiteral("設定"), QRect(2040, 1440, 1335, 615));
    auto* ok = AddButton("cmdOK", QStringLiteral("ＯＫ"), QRect(2040, 2400, 1335, 615));
    SetTabOrder({txtKyori, txtICount, ok, settei, cancel, optX, optY, optZ});

    optX->setChecked(true);
    OnChosen(optX, [this] { optXjiku_Click(); });
    OnChosen(optY, [this] { optYjiku_Click(); });
    OnChosen(optZ, [this] { optZjiku_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    ConnectButtons(settei, cancel);

    for (QLineEdit* box : {txtKyori, txtICount}) {
        SelectAllOnFocus(box);
        EscapeMovesTo(box, cancel);
    }
    EnterMovesTo(txtKyori, txtICount);
    EnterMovesTo(txtICount, ok);
    txtICount->setText(QStringLiteral("1"));
    txtKyori->setFocus();
}

void frmIdou::optXjiku_Click()
{
    iAxis = 0;
    txtKyori->setFocus();
}
void frmIdou::optYjiku_Click()
{
    iAxis = 1;
    txtKyori->setFocus();
}
void frmIdou::optZjiku_Click()
{
    iAxis = 2;
    txtKyori->setFocus();
}

void frmIdou::StoreValues()
{
    const float d = ReadSingle(V(txtKyori->text()));
    gIdouX = iAxis == 0 ? d : 0.0f;
    gIdouY = iAxis == 1 ? d : 0.0f;
    gIdouZ = iAxis == 2 ? d : 0.0f;
    gIdouCount = ReadSingle(V(txtICount->text()));
}
