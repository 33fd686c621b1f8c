#include "ui/dialogs/frmRotate.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "layout/form_layouts.h"
#include "number/number_text.h"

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
    // The axis is chosen by the options only.
    for (QLineEdit* box : {txtValueX, txtValueY, txtValueZ}) box->setEnabled(false);
    Control<QRadioButton>("optZjiku")->setChecked(true);
    txtAngle->setText(Q(NumberText(gRotateAngle)));
    txtAngle->setFocus();
}

void frmRotate::ShowAxis(const char* x, const char* y, const char* z)
{
    txtValueX->setText(QString::fromLatin1(x));
    txtValueY->setText(QString::fromLatin1(y));
    txtValueZ->setText(QString::fromLatin1(z));
}

void frmRotate::optXjiku_Click() { ShowAxis("1", "0", "0"); }
void frmRotate::optYjiku_Click() { ShowAxis("0", "1", "0"); }
void frmRotate::optZjiku_Click() { ShowAxis("0", "0", "1"); }

void frmRotate::StoreValues()
{
    StoreStep(AxisRotation{ReadSingle(V(txtAngle->text())), ReadSingle(V(txtValueX->text())),
                           ReadSingle(V(txtValueY->text())), ReadSingle(V(txtValueZ->text()))},
              ReadSingle(V(txtRCount->text())));
}
