#include "ui/dialogs/frmTaisho.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmTaisho::frmTaisho(QWidget* parent)
    : ParameterDialog("frmTaisho", QStringLiteral("対称移動"), QRect(100, 1000, 4500, 3915), parent)
{
    auto* optX =
        AddOption("optXjiku", QStringLiteral("ｘ軸について対称"), QRect(120, 240, 2295, 375));
    auto* optY =
        AddOption("optYjiku", QStringLiteral("ｙ軸について対称"), QRect(120, 1080, 2295, 375));
    auto* optZ =
        AddOption("optZjiku", QStringLiteral("ｚ軸について対称"), QRect(120, 1800, 2295, 375));
    auto* optO =
        AddOption("optGenten", QStringLiteral("原点について対称"), QRect(120, 2520, 2295, 375));
    auto* optF =
        AddOption("optFree", QStringLiteral("任意の軸に対称"), QRect(120, 3240, 2415, 375));
    Text1 = AddTextBox("Text1", QStringLiteral("1"), QRect(2640, 2400, 1695, 405),
                       QStringLiteral("軸のｘ成分"));
    Text2 = AddTextBox("Text2", QStringLiteral("1"), QRect(2640, 2880, 1695, 405),
                       QStringLiteral("軸のｙ成分"));
    Text3 = AddTextBox("Text3", QStringLiteral("1"), QRect(2640, 3360, 1695, 405),
                       QStringLiteral("軸のｚ成分"));
    auto* cancel =
        AddButton("cmdCancel", QStringLiteral("キャンセル"), QRect(2880, 120, 1455, 495));
    auto* settei = AddButton("cmdSettei", QStringLiteral("設定"), QRect(2880, 840, 1455, 495));
    auto* ok = AddButton("cmdOk", QStringLiteral("ＯＫ"), QRect(2880, 1560, 1455, 495));
    SetTabOrder({Text1, Text2, Text3, cancel, settei, ok, optX, optY, optZ, optO, optF});

    optX->setChecked(true);
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        box->setEnabled(false);
        SelectAllOnFocus(box);
        EscapeMovesTo(box, cancel);
    }
    EnterMovesTo(Text1, Text2);
    EnterMovesTo(Text2, Text3);
    EnterMovesTo(Text3, ok);

    OnChosen(optX, [this] { optXjiku_Click(); });
    OnChosen(optY, [this] { optYjiku_Click(); });
    OnChosen(optZ, [this] { optZjiku_Click(); });
    OnChosen(optO, [this] { optGenten_Click(); });
    OnChosen(optF, [this] { optFree_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    ConnectButtons(settei, cancel);
    cancel->setFocus();
}

void frmTaisho::ChooseFixed(int16_t axis)
{
    iAxis = axis;
    for (QLineEdit* box : {Text1, Text2, Text3}) box->setEnabled(false);
}

void frmTaisho::optXjiku_Click() { ChooseFixed(0); }
void frmTaisho::optYjiku_Click() { ChooseFixed(1); }
void frmTaisho::optZjiku_Click() { ChooseFixed(2); }
void frmTaisho::optGenten_Click() { ChooseFixed(3); }

void frmTaisho::optFree_Click()
{
    iAxis = 4;
    for (QLineEdit* box : {Text1, Text2, Text3}) box->setEnabled(true);
    Text1->setFocus();
}

void frmTaisho::StoreFreeAxis()
{
    gTaishoX = ReadSingle(V(Text1->text()));
    gTaishoY = ReadSingle(V(Text2->text()));
    gTaishoZ = ReadSingle(V(Text3->text()));
}

void frmTaisho::cmdOk_Click()
{
    bool ok = true;
    switch (iAxis) {
    case 0: HalfTurnX(); break;
    case 1: HalfTurnY(); break;
    case 2: HalfTurnZ(); break;
    case 3: PointReflect(); break;
    default: break;
    }
    StoreValues();
    if (iAxis == 4) ok = ReflectFigure();
    CloseWith(ok ? DialogResult::OK : DialogResult::Cancel);
}

void frmTaisho::StoreValues()
{
    switch (iAxis) {
    case 0:
        gTaishoX = 1;
        gTaishoY = 0;
        gTaishoZ = 0;
        break;
    case 1:
        gTaishoX = 0;
        gTaishoY = 1;
        gTaishoZ = 0;
        break;
    case 2:
        gTaishoX = 0;
        gTaishoY = 0;
        gTaishoZ = 1;
        break;
    case 3: break;
    default: StoreFreeAxis(); break;
    }
}
