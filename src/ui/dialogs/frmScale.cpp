#include "ui/dialogs/frmScale.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "program/forms.h"

#include <QLineEdit>

frmScale::frmScale(QWidget* parent)
    : ParameterDialog("frmScale", QStringLiteral("拡大・縮小"), QRect(100, 1000, 3855, 2925),
                      parent)
{
    using Row = FormRow<frmScale>;
    // clang-format off
    static const Row rows[] = {
        Row::Label("Label2", "倍率", {120, 960, 495, 375}),
        Row::Box("txtBairitsu", "0.8", {720, 960, 1575, 405}, "倍率", &frmScale::txtBairitsu),
        Row::CentredLabel("Label5", "回数", {120, 1800, 495, 255}),
        Row::Box("txtScount", "1", {720, 1800, 1575, 405}, "回数", &frmScale::txtScount),
        Row::Button("cmdCancel", "キャンセル", {2400, 600, 1335, 495}, &frmScale::cmdCancel_Click),
        Row::Button("cmdSettei", "設定", {2400, 1320, 1335, 495}, &frmScale::cmdSettei_Click),
        Row::Button("cmdOK", "ＯＫ", {2400, 2040, 1335, 495}, &frmScale::cmdOK_Click),
    };
    static const char* const tabOrder[] = {"txtBairitsu", "txtScount", "cmdCancel", "cmdSettei", "cmdOK"};
    static const FormKeys<frmScale> keys[] = {
        {"txtBairitsu", "txtScount", "cmdCancel"},
        {"txtScount", "cmdOK", "cmdCancel"},
    };
    // clang-format on
    AddControls<frmScale>(*this, rows);
    SetTabOrder(tabOrder);
    SetKeys<frmScale>(*this, keys);
    txtBairitsu->setFocus();
}

void frmScale::StoreValues() { StoreScalingForm(V(txtBairitsu->text()), V(txtScount->text())); }
