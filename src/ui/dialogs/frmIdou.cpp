#include "ui/dialogs/frmIdou.h"

#include "desktop_platform/qt_text.h"
#include "program/forms.h"

#include <QLineEdit>
#include <QRadioButton>

frmIdou::frmIdou(QWidget* parent)
    : ParameterDialog("frmIdou", QStringLiteral("平行移動"), QRect(0, 1000, 3555, 3615), parent)
{
    using Row = FormRow<frmIdou>;
    // clang-format off
    static const Row rows[] = {
        Row::Option("optXjiku", "ｘ軸方向", {360, 120, 1335, 375}, &frmIdou::optXjiku_Click),
        Row::Option("optYjiku", "ｙ軸方向", {360, 720, 1335, 375}, &frmIdou::optYjiku_Click),
        Row::Option("optZjiku", "ｚ軸方向", {360, 1320, 1335, 375}, &frmIdou::optZjiku_Click),
        Row::Label("Label1", "移動量", {240, 1920, 735, 255}),
        Row::Box("txtKyori", "1", {240, 2160, 1335, 405}, "移動量", &frmIdou::txtKyori),
        Row::CentredLabel("Label6", "回数", {240, 2760, 615, 255}),
        Row::Box("txtICount", "1", {240, 3000, 1335, 405}, "回数", &frmIdou::txtICount),
        Row::Button("cmdCancel", "キャンセル", {2040, 600, 1335, 615}, &frmIdou::cmdCancel_Click),
        Row::Button("cmdSettei", "設定", {2040, 1440, 1335, 615}, &frmIdou::cmdSettei_Click),
        Row::Button("cmdOK", "ＯＫ", {2040, 2400, 1335, 615}, &frmIdou::cmdOK_Click),
    };
    static const char* const tabOrder[] = {
        "txtKyori", "txtICount", "cmdOK", "cmdSettei", "cmdCancel", "optXjiku", "optYjiku", "optZjiku",
    };
    static const FormKeys<frmIdou> keys[] = {
        {"txtKyori", "txtICount", "cmdCancel"},
        {"txtICount", "cmdOK", "cmdCancel"},
    };
    // clang-format on
    AddControls<frmIdou>(*this, rows);
    SetTabOrder(tabOrder);
    SetKeys<frmIdou>(*this, keys);
    Control<QRadioButton>("optXjiku")->setChecked(true);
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
    StoreTranslationForm(iAxis, V(txtKyori->text()), V(txtICount->text()));
}
