#include "ui/dialogs/frmTaisho.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "program/forms.h"

#include <QLineEdit>
#include <QRadioButton>

frmTaisho::frmTaisho(QWidget* parent)
    : ParameterDialog("frmTaisho", QStringLiteral("対称移動"), QRect(100, 1000, 4500, 3915), parent)
{
    using Row = FormRow<frmTaisho>;
    // clang-format off
    static const Row rows[] = {
        Row::Option("optXjiku", "ｘ軸について対称", {120, 240, 2295, 375}, &frmTaisho::optXjiku_Click),
        Row::Option("optYjiku", "ｙ軸について対称", {120, 1080, 2295, 375}, &frmTaisho::optYjiku_Click),
        Row::Option("optZjiku", "ｚ軸について対称", {120, 1800, 2295, 375}, &frmTaisho::optZjiku_Click),
        Row::Option("optGenten", "原点について対称", {120, 2520, 2295, 375}, &frmTaisho::optGenten_Click),
        Row::Option("optFree", "任意の軸に対称", {120, 3240, 2415, 375}, &frmTaisho::optFree_Click),
        Row::Box("Text1", "1", {2640, 2400, 1695, 405}, "軸のｘ成分", &frmTaisho::Text1),
        Row::Box("Text2", "1", {2640, 2880, 1695, 405}, "軸のｙ成分", &frmTaisho::Text2),
        Row::Box("Text3", "1", {2640, 3360, 1695, 405}, "軸のｚ成分", &frmTaisho::Text3),
        Row::Button("cmdCancel", "キャンセル", {2880, 120, 1455, 495}, &frmTaisho::cmdCancel_Click),
        Row::Button("cmdSettei", "設定", {2880, 840, 1455, 495}, &frmTaisho::cmdSettei_Click),
        Row::Button("cmdOk", "ＯＫ", {2880, 1560, 1455, 495}, &frmTaisho::cmdOk_Click),
    };
    static const char* const tabOrder[] = {
        "Text1", "Text2", "Text3", "cmdCancel", "cmdSettei", "cmdOk", "optXjiku", "optYjiku",
        "optZjiku", "optGenten", "optFree",
    };
    static const FormKeys<frmTaisho> keys[] = {
        {"Text1", "Text2", "cmdCancel"},
        {"Text2", "Text3", "cmdCancel"},
        {"Text3", "cmdOk", "cmdCancel"},
    };
    // clang-format on
    AddControls<frmTaisho>(*this, rows);
    SetTabOrder(tabOrder);
    SetKeys<frmTaisho>(*this, keys);
    // The axis boxes take input for 任意の軸 only.
    for (QLineEdit* box : {Text1, Text2, Text3}) box->setEnabled(false);
    Control<QRadioButton>("optXjiku")->setChecked(true);
    Control("cmdCancel")->setFocus();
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

void frmTaisho::cmdOk_Click()
{
    const bool ok = ReflectionFormOk(iAxis, V(Text1->text()), V(Text2->text()), V(Text3->text()));
    CloseWith(ok ? DialogResult::OK : DialogResult::Cancel);
}

void frmTaisho::StoreValues()
{
    StoreReflectionForm(iAxis, V(Text1->text()), V(Text2->text()), V(Text3->text()));
}
