#include "ui/dialogs/frmScale.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/place.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmScale::frmScale(QWidget* parent)
    : ParameterDialog("frmScale", QStringLiteral("拡大・縮小"), QRect(100, 1000, 3855, 2925),
                      parent)
{
    AddLabel("Label2", QStringLiteral("倍率"), QRect(120, 960, 495, 375));
    txtBairitsu =
        AddTextBox("txtBairitsu", QString(), QRect(720, 960, 1575, 405), QStringLiteral("倍率"));
    AddLabel("Label5", QStringLiteral("回数"), QRect(120, 1800, 495, 255))
        ->setAlignment(kCentredCaption);
    txtScount = AddTextBox("txtScount", QStringLiteral("1"), QRect(720, 1800, 1575, 405),
                           QStringLiteral("回数"));
    auto* cancel =
        AddButton("cmdCancel", QStringLiteral("キャンセル"), QRect(2400, 600, 1335, 495));
    auto* settei = AddButton("cmdSettei", QStringLiteral("設定"), QRect(2400, 1320, 1335, 495));
    auto* ok = AddButton("cmdOK", QStringLiteral("ＯＫ"), QRect(2400, 2040, 1335, 495));
    SetTabOrder({txtBairitsu, txtScount, cancel, settei, ok});

    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    ConnectButtons(settei, cancel);
    for (QLineEdit* box : {txtBairitsu, txtScount}) {
        SelectAllOnFocus(box);
        EscapeMovesTo(box, cancel);
    }
    EnterMovesTo(txtBairitsu, txtScount);
    EnterMovesTo(txtScount, ok);

    txtBairitsu->setText(QStringLiteral("0.8"));
    txtBairitsu->setFocus();
}

void frmScale::StoreValues()
{
    const float m = ReadSingle(V(txtBairitsu->text()));
    gScaleX = gScaleY = gScaleZ = m;
    gScaleCount = RoundCount(ReadNumber(V(txtScount->text())));
}
