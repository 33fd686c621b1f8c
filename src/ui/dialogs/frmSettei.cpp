/*
 * Edits the parameters of a composite sequence as text and hands them all over together. The
 * constructor builds the controls and then fills them from CompositeFormStart; StoreValues reads
 * the same boxes back in the same order. OK and cmdSettei both store and differ only in the
 * gSetteiResult they leave, while Cancel stores nothing. The window is hidden last, after the
 * result and the values are in place.
 */
#include "ui/dialogs/frmSettei.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "program/forms.h"

#include <QLineEdit>

// Keeps its value from one opening to the next until a button or a close sets it again.
DialogResult gSetteiResult = DialogResult::Cancel;

namespace {

// The vector boxes, in the core's order of the composite dialog's vectors.
constexpr const char* kVectorBoxes[12] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                          "Text7", "Text8", "Text9", "TextA", "TextB", "TextC"};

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
    const CompositeFormTexts start = CompositeFormStart();
    // One index serves the name, the member and the shared vector: index 9 is TextA. These names
    // are not in the boxes table, so ExpectControl does not check them and they must match the
    // layout.
    for (size_t i = 0; i < start.vectors.size(); ++i) {
        vectorBoxes_[i] = Control<QLineEdit>(kVectorBoxes[i]);
        vectorBoxes_[i]->setText(Q(start.vectors[i]));
    }
    txtCMD->setText(Q(start.command));
    txtNrepeat->setText(Q(start.repeat));
    txtRAngle->setText(Q(start.angle));
}

// The letter goes to the end of the command wherever the cursor stands, so clicks build the
// sequence from left to right.
void frmSettei::AppendLetter(const char* label)
{
    txtCMD->setText(txtCMD->text() + Q(CompositeFormLetter(label)));
}

void frmSettei::lblCmdI_Click() { AppendLetter("lblCmdI"); }
void frmSettei::lblCmdR_Click() { AppendLetter("lblCmdR"); }
void frmSettei::lblCmdS_Click() { AppendLetter("lblCmdS"); }
void frmSettei::lblCMDTaisho_Click() { AppendLetter("lblCMDTaisho"); }

void frmSettei::StoreValues()
{
    CompositeFormTexts texts;
    for (size_t i = 0; i < texts.vectors.size(); ++i) texts.vectors[i] = U(vectorBoxes_[i]->text());
    texts.angle = U(txtRAngle->text());
    texts.repeat = U(txtNrepeat->text());
    texts.command = U(txtCMD->text());
    StoreCompositeForm(texts);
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
