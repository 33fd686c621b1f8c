#include "ui/dialogs/frmSettei.h"

#include "desktop_platform/qt_text.h"
#include "geometry/composite.h"
#include "geometry/transform.h"
#include "layout/form_layouts.h"
#include "number/number_text.h"

#include <QLineEdit>

DialogResult gSetteiResult = DialogResult::Cancel;

namespace {

// The vector boxes and their shared values, in the order the values are stored.
struct VectorBox {
    const char* name;
    float* value;
};
std::array<VectorBox, 12> VectorBoxes()
{
    return {{{"Text1", &gIdouX},
             {"Text2", &gIdouY},
             {"Text3", &gIdouZ},
             {"Text4", &gRotateX},
             {"Text5", &gRotateY},
             {"Text6", &gRotateZ},
             {"Text7", &gScaleX},
             {"Text8", &gScaleY},
             {"Text9", &gScaleZ},
             {"TextA", &gTaishoX},
             {"TextB", &gTaishoY},
             {"TextC", &gTaishoZ}}};
}

} // namespace

frmSettei::frmSettei(QWidget* parent) : ModalForm(frmSetteiLayout(), parent)
{
    // clang-format off
    static const FormHandler<frmSettei> handlers[] = {
        {"cmdCancel", &frmSettei::cmdCancel_Click},
        {"cmdSettei", &frmSettei::cmdSettei_Click},
        {"cmdOK", &frmSettei::cmdOK_Click},
        {"lblCmdI", &frmSettei::lblCmdI_Click},
        {"lblCmdR", &frmSettei::lblCmdR_Click},
        {"lblCmdS", &frmSettei::lblCmdS_Click},
        {"lblCMDTaisho", &frmSettei::lblCMDTaisho_Click},
    };
    static const FormBox<frmSettei> boxes[] = {
        {"txtCMD", &frmSettei::txtCMD},
        {"txtNrepeat", &frmSettei::txtNrepeat},
        {"txtRAngle", &frmSettei::txtRAngle},
    };
    // clang-format on
    BuildControls<frmSettei>(*this, frmSetteiLayout(), handlers, boxes);
    const auto vectors = VectorBoxes();
    for (size_t i = 0; i < vectors.size(); ++i) {
        vectorBoxes_[i] = Control<QLineEdit>(vectors[i].name);
        vectorBoxes_[i]->setText(Q(NumberText(*vectors[i].value)));
    }
    txtCMD->setText(Q(gCmd));
    txtNrepeat->setText(Q(NumberText(gNrepeat)));
    txtRAngle->setText(Q(NumberText(gRotateAngle)));
    txtCMD->setFocus();
}

void frmSettei::AppendLetter(const char* letter)
{
    txtCMD->setText(txtCMD->text() + QLatin1String(letter));
}

void frmSettei::lblCmdI_Click() { AppendLetter("T"); }
void frmSettei::lblCmdR_Click() { AppendLetter("R"); }
void frmSettei::lblCmdS_Click() { AppendLetter("S"); }
void frmSettei::lblCMDTaisho_Click() { AppendLetter("I"); }

void frmSettei::StoreValues()
{
    gCmd = U(txtCMD->text());
    gNrepeat = RoundCount(ReadNumber(V(txtNrepeat->text())));
    const auto vectors = VectorBoxes();
    for (size_t i = 0; i < 6; ++i) *vectors[i].value = ReadSingle(V(vectorBoxes_[i]->text()));
    gRotateAngle = ReadSingle(V(txtRAngle->text()));
    for (size_t i = 6; i < 12; ++i) *vectors[i].value = ReadSingle(V(vectorBoxes_[i]->text()));
}

void frmSettei::cmdOK_Click()
{
    gSetteiResult = DialogResult::OK;
    StoreValues();
    hide();
}

void frmSettei::cmdSettei_Click()
{
    gSetteiResult = DialogResult::Settei;
    StoreValues();
    hide();
}

void frmSettei::cmdCancel_Click()
{
    gSetteiResult = DialogResult::Cancel;
    hide();
}
