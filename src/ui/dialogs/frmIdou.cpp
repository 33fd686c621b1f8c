/*
 * Collects an axis and two numbers for a translation: each option stores its axis in iAxis and
 * moves the focus on to txtKyori, and StoreValues hands everything to StoreTranslationForm.
 */
#include "ui/dialogs/frmIdou.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "program/forms.h"

#include <QLineEdit>
#include <QRadioButton>

frmIdou::frmIdou(QWidget* parent) : ParameterDialog(frmIdouLayout(), parent)
{
    // clang-format off
    static const FormHandler<frmIdou> handlers[] = {
        {"optXjiku", &frmIdou::optXjiku_Click},
        {"optYjiku", &frmIdou::optYjiku_Click},
        {"optZjiku", &frmIdou::optZjiku_Click},
        {"cmdCancel", &frmIdou::cmdCancel_Click},
        {"cmdSettei", &frmIdou::cmdSettei_Click},
        {"cmdOK", &frmIdou::cmdOK_Click},
    };
    static const FormBox<frmIdou> boxes[] = {
        {"txtKyori", &frmIdou::txtKyori},
        {"txtICount", &frmIdou::txtICount},
    };
    // clang-format on
    BuildControls<frmIdou>(*this, frmIdouLayout(), handlers, boxes);
}

void frmIdou::optXjiku_Click()
{
    // The X, Y and Z options stand for 0, 1 and 2. StoreValues passes the number on unchanged, so
    // it must agree with what StoreTranslationForm expects.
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
