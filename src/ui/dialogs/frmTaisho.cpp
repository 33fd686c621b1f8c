/*
 * Keeps the chosen kind of reflection in iAxis: 0 to 2 for the fixed axes, 3 for the origin and 4
 * for the values typed in the three boxes. The boxes are enabled only for 4, so the number and the
 * enabled state have to change together. OK and StoreValues both pass iAxis along with all three
 * boxes.
 */
#include "ui/dialogs/frmTaisho.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "layout/form_layouts.h"
#include "number/number_text.h"
#include "program/forms.h"

#include <QLineEdit>
#include <QRadioButton>

frmTaisho::frmTaisho(QWidget* parent) : ParameterDialog(frmTaishoLayout(), parent)
{
    // clang-format off
    static const FormHandler<frmTaisho> handlers[] = {
        {"optXjiku", &frmTaisho::optXjiku_Click},
        {"optYjiku", &frmTaisho::optYjiku_Click},
        {"optZjiku", &frmTaisho::optZjiku_Click},
        {"optGenten", &frmTaisho::optGenten_Click},
        {"optFree", &frmTaisho::optFree_Click},
        {"cmdCancel", &frmTaisho::cmdCancel_Click},
        {"cmdSettei", &frmTaisho::cmdSettei_Click},
        {"cmdOk", &frmTaisho::cmdOk_Click},
    };
    static const FormBox<frmTaisho> boxes[] = {
        {"Text1", &frmTaisho::Text1},
        {"Text2", &frmTaisho::Text2},
        {"Text3", &frmTaisho::Text3},
    };
    // clang-format on
    BuildControls<frmTaisho>(*this, frmTaishoLayout(), handlers, boxes);
}

// Disabled boxes keep their text, and it is still passed on beside iAxis.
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

// Does not go through StoreValues. A false answer reaches CloseWith as Cancel, just as if the user
// had backed out.
void frmTaisho::cmdOk_Click()
{
    const bool ok = ReflectionFormOk(iAxis, V(Text1->text()), V(Text2->text()), V(Text3->text()));
    CloseWith(ok ? DialogResult::OK : DialogResult::Cancel);
}

void frmTaisho::StoreValues()
{
    StoreReflectionForm(iAxis, V(Text1->text()), V(Text2->text()), V(Text3->text()));
}
