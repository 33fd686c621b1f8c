/*
 * Binds the two boxes and three buttons of the scaling layout by name and hands what the boxes
 * hold to StoreScalingForm.
 */
#include "ui/dialogs/frmScale.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "layout/form_layouts.h"
#include "number/number_text.h"
#include "program/forms.h"

#include <QLineEdit>

frmScale::frmScale(QWidget* parent) : ParameterDialog(frmScaleLayout(), parent)
{
    // clang-format off
    static const FormHandler<frmScale> handlers[] = {
        {"cmdCancel", &frmScale::cmdCancel_Click},
        {"cmdSettei", &frmScale::cmdSettei_Click},
        {"cmdOK", &frmScale::cmdOK_Click},
    };
    // A box missing from this table would leave its member pointer unset, and StoreValues reads
    // both.
    static const FormBox<frmScale> boxes[] = {
        {"txtBairitsu", &frmScale::txtBairitsu},
        {"txtScount", &frmScale::txtScount},
    };
    // clang-format on
    BuildControls<frmScale>(*this, frmScaleLayout(), handlers, boxes);
}

void frmScale::StoreValues() { StoreScalingForm(V(txtBairitsu->text()), V(txtScount->text())); }
