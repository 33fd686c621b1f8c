/*
 * Binds the controls of the rotation layout to handlers and boxes by name and hands what the boxes
 * hold to StoreRotationForm. An axis option only rewrites the three vector boxes through ShowAxis.
 * No axis number is kept, so what gets stored is whatever the boxes hold when StoreValues runs.
 */
#include "ui/dialogs/frmRotate.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "program/forms.h"

#include <QLineEdit>
#include <QRadioButton>

frmRotate::frmRotate(QWidget* parent) : ParameterDialog(frmRotateLayout(), parent)
{
    // clang-format off
    static const FormHandler<frmRotate> handlers[] = {
        {"optXjiku", &frmRotate::optXjiku_Click},
        {"optYjiku", &frmRotate::optYjiku_Click},
        {"optZjiku", &frmRotate::optZjiku_Click},
        {"cmdCancel", &frmRotate::cmdCancel_Click},
        {"cmdSettei", &frmRotate::cmdSettei_Click},
        {"cmdOK", &frmRotate::cmdOK_Click},
    };
    static const FormBox<frmRotate> boxes[] = {
        {"txtValueX", &frmRotate::txtValueX},
        {"txtValueY", &frmRotate::txtValueY},
        {"txtValueZ", &frmRotate::txtValueZ},
        {"txtAngle", &frmRotate::txtAngle},
        {"txtRCount", &frmRotate::txtRCount},
    };
    // clang-format on
    BuildControls<frmRotate>(*this, frmRotateLayout(), handlers, boxes);
    // Has to follow BuildControls, which is what sets txtAngle; the pointer has no value before
    // that.
    txtAngle->setText(Q(RotationFormAngle()));
}

// The three texts for an axis go to X, Y and Z in that order.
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
