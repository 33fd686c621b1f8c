#include "ui/dialogs/frmSettei.h"

#include "geometry/composite.h"
#include "number/number_text.h"
#include "geometry/transform.h"
#include "widgets/clickable_image.h"
#include "widgets/place.h"
#include "ui/dialogs/dialog_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

DialogResult gSetteiResult = DialogResult::Cancel;

namespace {

// The shared values behind Text1 … TextC, in box order.
std::array<float*, 12> VectorValues()
{
    return {&gIdouX,   &gIdouY,   &gIdouZ,   &gRotateX, &gRotateY, &gRotateZ,
            &gScaleX,  &gScaleY,  &gScaleZ,  &gTaishoX, &gTaishoY, &gTaishoZ};
}

} // namespace

frmSettei::frmSettei(QWidget* parent)
    : ModalForm("frmSettei", QStringLiteral("定数設定"), QRect(0, 0, 7245, 5385), parent)
{
    SetBackground(this, Qt::white);
    const QColor white(255, 255, 255);
    const QColor magenta(255, 0, 255);

    auto heading = [this, white](const char* name, const QString& text, QRect r, QColor bg) {
        QLabel* l = AddLabel(name, text, r);
        l->setAlignment(kCentredCaption);
        SetBackground(l, bg, white);
    };
    heading("lblIdouL", QStringLiteral("平行移動"), QRect(120, 120, 1095, 375), QColor(0, 128, 0));
    heading("lblRotateL", QStringLiteral("回転移動"), QRect(120, 1800, 1215, 375), QColor(0, 128, 128));
    heading("lblScaleL", QStringLiteral("拡大縮小"), QRect(120, 3720, 1215, 375), QColor(128, 128, 0));
    heading("Label5", QStringLiteral("対称移動"), QRect(3840, 120, 1215, 375), QColor(128, 0, 0));
    heading("Label2", QStringLiteral("連続変形"), QRect(3840, 3000, 1215, 375), QColor(0, 64, 64));

    struct BoxRow { const char* name; int left, top, width; const char* axis; int labelLeft; const char* what; };
    static const BoxRow rows[12] = {
        {"Text1", 1800, 120, 1815, "ｘ", 1440, "平行移動のｘ"},
        {"Text2", 1800, 600, 1815, "ｙ", 1440, "平行移動のｙ"},
        {"Text3", 1800, 1080, 1815, "ｚ", 1440, "平行移動のｚ"},
        {"Text4", 1800, 1800, 1815, "ｘ", 1440, "回転軸のｘ"},
        {"Text5", 1800, 2280, 1815, "ｙ", 1440, "回転軸のｙ"},
        {"Text6", 1800, 2760, 1815, "ｚ", 1440, "回転軸のｚ"},
        {"Text7", 1800, 3720, 1815, "ｘ", 1440, "拡大率のｘ"},
        {"Text8", 1800, 4200, 1815, "ｙ", 1440, "拡大率のｙ"},
        {"Text9", 1800, 4680, 1815, "ｚ", 1440, "拡大率のｚ"},
        {"TextA", 4320, 840, 1335, "ｘ", 3960, "対称軸のｘ"},
        {"TextB", 4320, 1440, 1335, "ｙ", 3960, "対称軸のｙ"},
        {"TextC", 4320, 2040, 1335, "ｚ", 3960, "対称軸のｚ"},
    };
    // Label4 is one array of twelve; the elements are numbered 0-2, 3-5, 9-11, 6-8 in box order.
    static const int labelIndex[12] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 6, 7, 8};
    for (int i = 0; i < 12; ++i) {
        const BoxRow& r = rows[i];
        QLabel* l = AddLabel("Label4", QString::fromUtf8(r.axis), QRect(r.labelLeft, r.top, 255, 375));
        l->setObjectName(QStringLiteral("Label4_%1").arg(labelIndex[i]));
        SetBackground(l, magenta);
        vectorBoxes_[i] = AddTextBox(r.name, QString(), QRect(r.left, r.top, r.width, 405),
                                     QString::fromUtf8(r.what));
    }
    AddLabel("Label3", QStringLiteral("角度（度）"), QRect(120, 2640, 1215, 375));
    txtRAngle = AddTextBox("txtRAngle", QString(), QRect(120, 2880, 1215, 405),
                           QStringLiteral("回転の角度"));
    AddLabel("Label1", QStringLiteral("回数"), QRect(3960, 3600, 615, 255))->setAlignment(kCentredCaption);
    txtNrepeat = AddTextBox("txtNrepeat", QString(), QRect(3960, 3840, 1335, 405),
                            QStringLiteral("連続変形の回数"));
    AddLabel("Label6", QStringLiteral("コマンド"), QRect(3960, 4440, 1335, 255));
    txtCMD = AddTextBox("txtCMD", QString(), QRect(3960, 4680, 1335, 405),
                        QStringLiteral("連続変形のコマンド"));
    auto* cancel = AddButton("cmdCancel", QStringLiteral("キャンセル"), QRect(5760, 840, 1335, 495));
    auto* settei = AddButton("cmdSettei", QStringLiteral("設定"), QRect(5760, 1560, 1335, 495));
    auto* ok = AddButton("cmdOK", QStringLiteral("ＯＫ"), QRect(5760, 2280, 1335, 495));

    struct CmdRow { const char* name; const char* text; int top; QColor bg; void (frmSettei::*handler)(); };
    const CmdRow cmds[4] = {
        {"lblCmdI", "平行移動［Ｔ］", 3360, QColor(255, 255, 0), &frmSettei::lblCmdI_Click},
        {"lblCmdR", "回転移動［Ｒ］", 3840, QColor(255, 0, 0), &frmSettei::lblCmdR_Click},
        {"lblCmdS", "拡大縮小［Ｓ］", 4320, QColor(0, 255, 255), &frmSettei::lblCmdS_Click},
        {"lblCMDTaisho", "対称移動  [Ｉ]", 4800, QColor(128, 255, 128), &frmSettei::lblCMDTaisho_Click},
    };
    for (const CmdRow& c : cmds) {
        auto handler = c.handler;
        auto* l = Place(new ClickableLabel(QString::fromUtf8(c.text), this), c.name,
                        QRect(5400, c.top, 1695, 375), QString::fromUtf8(c.text));
        l->SetOnClick([this, handler] { (this->*handler)(); });
        if (c.handler != &frmSettei::lblCMDTaisho_Click) l->setAlignment(kCentredCaption);
        SetBackground(l, c.bg);
    }

    auto& b = vectorBoxes_;
    SetTabOrder({txtCMD, txtNrepeat, cancel, settei, b[0], b[1], b[2], b[3], b[4], b[5], b[6],
                 b[7], b[8], txtRAngle, b[9], b[10], b[11], ok});

    // Enter runs along the parameters and back to the first.
    const std::array<QLineEdit*, 13> chain = {b[0], b[1], b[2], b[3], b[4], b[5], txtRAngle,
                                              b[6], b[7], b[8], b[9], b[10], b[11]};
    for (size_t i = 0; i < chain.size(); ++i) {
        SelectAllOnFocus(chain[i]);
        EnterMovesTo(chain[i], chain[(i + 1) % chain.size()]);
    }
    for (QLineEdit* box : {txtCMD, txtNrepeat}) {
        SelectAllOnFocus(box);
        EnterMovesTo(box, ok);
        EscapeMovesTo(box, cancel);
    }
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(settei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    txtCMD->setText(gCmd);
    txtNrepeat->setText(NumberText(gNrepeat));
    const auto values = VectorValues();
    for (size_t i = 0; i < values.size(); ++i) b[i]->setText(NumberText(*values[i]));
    txtRAngle->setText(NumberText(gRotateAngle));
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
    gCmd = txtCMD->text();
    gNrepeat = RoundCount(ReadNumber(txtNrepeat->text()));
    const auto values = VectorValues();
    for (size_t i = 0; i < 6; ++i) *values[i] = ReadSingle(vectorBoxes_[i]->text());
    gRotateAngle = ReadSingle(txtRAngle->text());
    for (size_t i = 6; i < 12; ++i) *values[i] = ReadSingle(vectorBoxes_[i]->text());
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
