#include "ui/dialogs/frmRotate.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "program/forms.h"

#include <QLineEdit>
#include <QRadioButton>

frmRotate::frmRotate(QWidget* parent)
    : ParameterDialog("frmRotate", QStringLiteral("回転移動"), QRect(100, 1000, 3480, 3705), parent)
{
    using Row = FormRow<frmRotate>;
    // clang-format off
    static const Row rows[] = {
        Row::Option("optXjiku", "ｘ軸回り", {360, 120, 1215, 375}, &frmRotate::optXjiku_Click),
        Row::Option("optYjiku", "ｙ軸回り", {360, 720, 1215, 375}, &frmRotate::optYjiku_Click),
        Row::Option("optZjiku", "ｚ軸回り", {360, 1320, 1215, 375}, &frmRotate::optZjiku_Click),
        Row::Box("txtValueX", "0", {1800, 120, 1335, 405}, "回転軸のｘ成分", &frmRotate::txtValueX),
        Row::Box("txtValueY", "0", {1800, 480, 1335, 405}, "回転軸のｙ成分", &frmRotate::txtValueY),
        Row::Box("txtValueZ", "0", {1800, 840, 1335, 405}, "回転軸のｚ成分", &frmRotate::txtValueZ),
        Row::Label("Label5", "角度(度)", {240, 2040, 975, 255}),
        Row::Box("txtAngle", "0", {240, 2280, 1335, 405}, "角度(度)", &frmRotate::txtAngle),
        Row::CentredLabel("Label6", "回数", {240, 2880, 615, 255}),
        Row::Box("txtRCount", "1", {240, 3120, 1335, 405}, "回数", &frmRotate::txtRCount),
        Row::Button("cmdCancel", "キャンセル", {1800, 1320, 1335, 615}, &frmRotate::cmdCancel_Click),
        Row::Button("cmdSettei", "設定", {1800, 2040, 1335, 615}, &frmRotate::cmdSettei_Click),
        Row::Button("cmdOK", "ＯＫ", {1800, 2880, 1335, 615}, &frmRotate::cmdOK_Click),
    };
    static const char* const tabOrder[] = {
        "txtAngle", "txtValueX", "txtValueY", "txtValueZ", "txtRCount", "cmdCancel", "cmdSettei",
        "cmdOK", "optXjiku", "optYjiku", "optZjiku",
    };
    static const FormKeys<frmRotate> keys[] = {
        {"txtAngle", "txtRCount", "cmdCancel"},
        {"txtRCount", "cmdOK", "cmdCancel"},
    };
    // clang-format on
    AddControls<frmRotate>(*this, rows);
    SetTabOrder(tabOrder);
    SetKeys<frmRotate>(*this, keys);
    // The axis is chosen by the options only.
    for (QLineEdit* box : {txtValueX, txtValueY, txtValueZ}) box->setEnabled(false);
    Control<QRadioButton>("optZjiku")->setChecked(true);
    txtAngle->setText(Q(NumberText(gRotateAngle)));
    txtAngle->setFocus();
}

void frmRotate::ShowAxis(int axis)
{
    const auto texts = RotationAxisTexts(axis);
    txtValueX->setText(Q(texts[0]));
    txtValueY->setText(Q(texts[1]));
    txtValueZ->setText(Q(texts[2]));
}

void frmRotate::optXjiku_Click() { ShowAxis(0); }
void frmRotate::optYjiku_Click() { ShowAxis(1); }
void frmRotate::optZjiku_Click() { ShowAxis(2); }

void frmRotate::StoreValues()
{
    StoreRotationForm(V(txtAngle->text()), V(txtValueX->text()), V(txtValueY->text()),
                      V(txtValueZ->text()), V(txtRCount->text()));
}
