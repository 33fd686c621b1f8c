#include "ui/dialogs/frmSettei.h"

#include "desktop_platform/qt_text.h"
#include "program/forms.h"
#include "ui/dialogs/dialog_keys.h"
#include "widgets/clickable_image.h"
#include "widgets/place.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogResult gSetteiResult = DialogResult::Cancel;

frmSettei::frmSettei(QWidget* parent)
    : ModalForm("frmSettei", QStringLiteral("定数設定"), QRect(0, 0, 7245, 5385), parent)
{
    SetBackground(this, Qt::white);
    const QColor white(255, 255, 255);
    const QColor magenta(255, 0, 255);

    // The section headings: white text on their colour, centred.
    struct Heading {
        const char* name;
        const char* caption;
        QRect twips;
        QColor background;
    };
    // clang-format off
    static const Heading headings[] = {
        {"lblIdouL", "平行移動", {120, 120, 1095, 375}, QColor(0, 128, 0)},
        {"lblRotateL", "回転移動", {120, 1800, 1215, 375}, QColor(0, 128, 128)},
        {"lblScaleL", "拡大縮小", {120, 3720, 1215, 375}, QColor(128, 128, 0)},
        {"Label5", "対称移動", {3840, 120, 1215, 375}, QColor(128, 0, 0)},
        {"Label2", "連続変形", {3840, 3000, 1215, 375}, QColor(0, 64, 64)},
    };
    // A vector component: its box, and the axis letter on magenta to its left.
    struct BoxRow {
        const char* name;
        QRect twips;
        const char* axis;
        QRect axisTwips;
        const char* what; // what a screen reader speaks
    };
    static const BoxRow rows[12] = {
        {"Text1", {1800, 120, 1815, 405}, "ｘ", {1440, 120, 255, 375}, "平行移動のｘ"},
        {"Text2", {1800, 600, 1815, 405}, "ｙ", {1440, 600, 255, 375}, "平行移動のｙ"},
        {"Text3", {1800, 1080, 1815, 405}, "ｚ", {1440, 1080, 255, 375}, "平行移動のｚ"},
        {"Text4", {1800, 1800, 1815, 405}, "ｘ", {1440, 1800, 255, 375}, "回転軸のｘ"},
        {"Text5", {1800, 2280, 1815, 405}, "ｙ", {1440, 2280, 255, 375}, "回転軸のｙ"},
        {"Text6", {1800, 2760, 1815, 405}, "ｚ", {1440, 2760, 255, 375}, "回転軸のｚ"},
        {"Text7", {1800, 3720, 1815, 405}, "ｘ", {1440, 3720, 255, 375}, "拡大率のｘ"},
        {"Text8", {1800, 4200, 1815, 405}, "ｙ", {1440, 4200, 255, 375}, "拡大率のｙ"},
        {"Text9", {1800, 4680, 1815, 405}, "ｚ", {1440, 4680, 255, 375}, "拡大率のｚ"},
        {"TextA", {4320, 840, 1335, 405}, "ｘ", {3960, 840, 255, 375}, "対称軸のｘ"},
        {"TextB", {4320, 1440, 1335, 405}, "ｙ", {3960, 1440, 255, 375}, "対称軸のｙ"},
        {"TextC", {4320, 2040, 1335, 405}, "ｚ", {3960, 2040, 255, 375}, "対称軸のｚ"},
    };
    // Label4 is one array of twelve; the elements are numbered 0-2, 3-5, 9-11, 6-8 in box order.
    static const int labelIndex[12] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 6, 7, 8};
    // A single box with its caption above it.
    struct Field {
        const char* captionName;
        const char* caption;
        QRect captionTwips;
        bool centred;
        QLineEdit* frmSettei::*box;
        const char* name;
        QRect twips;
        const char* what;
    };
    static const Field fields[] = {
        {"Label3", "角度（度）", {120, 2640, 1215, 375}, false, &frmSettei::txtRAngle, "txtRAngle", {120, 2880, 1215, 405}, "回転の角度"},
        {"Label1", "回数", {3960, 3600, 615, 255}, true, &frmSettei::txtNrepeat, "txtNrepeat", {3960, 3840, 1335, 405}, "連続変形の回数"},
        {"Label6", "コマンド", {3960, 4440, 1335, 255}, false, &frmSettei::txtCMD, "txtCMD", {3960, 4680, 1335, 405}, "連続変形のコマンド"},
    };
    struct ButtonRow {
        const char* name;
        const char* caption;
        QRect twips;
        void (frmSettei::*handler)();
    };
    static const ButtonRow buttonRows[3] = {
        {"cmdCancel", "キャンセル", {5760, 840, 1335, 495}, &frmSettei::cmdCancel_Click},
        {"cmdSettei", "設定", {5760, 1560, 1335, 495}, &frmSettei::cmdSettei_Click},
        {"cmdOK", "ＯＫ", {5760, 2280, 1335, 495}, &frmSettei::cmdOK_Click},
    };
    // The command letters: a click appends the letter to txtCMD.
    struct LetterRow {
        ButtonRow control;
        QColor background;
        bool centred;
    };
    static const LetterRow letters[4] = {
        {{"lblCmdI", "平行移動［Ｔ］", {5400, 3360, 1695, 375}, &frmSettei::lblCmdI_Click}, QColor(255, 255, 0), true},
        {{"lblCmdR", "回転移動［Ｒ］", {5400, 3840, 1695, 375}, &frmSettei::lblCmdR_Click}, QColor(255, 0, 0), true},
        {{"lblCmdS", "拡大縮小［Ｓ］", {5400, 4320, 1695, 375}, &frmSettei::lblCmdS_Click}, QColor(0, 255, 255), true},
        {{"lblCMDTaisho", "対称移動  [Ｉ]", {5400, 4800, 1695, 375}, &frmSettei::lblCMDTaisho_Click}, QColor(128, 255, 128), false},
    };
    // clang-format on

    for (const Heading& h : headings) {
        QLabel* l = AddLabel(h.name, QString::fromUtf8(h.caption), h.twips);
        l->setAlignment(kCentredCaption);
        SetBackground(l, h.background, white);
    }
    for (int i = 0; i < 12; ++i) {
        const BoxRow& r = rows[i];
        QLabel* l = AddLabel("Label4", QString::fromUtf8(r.axis), r.axisTwips);
        l->setObjectName(QStringLiteral("Label4_%1").arg(labelIndex[i]));
        SetBackground(l, magenta);
        vectorBoxes_[i] = AddTextBox(r.name, QString(), r.twips, QString::fromUtf8(r.what));
    }
    for (const Field& f : fields) {
        QLabel* l = AddLabel(f.captionName, QString::fromUtf8(f.caption), f.captionTwips);
        if (f.centred) l->setAlignment(kCentredCaption);
        this->*f.box = AddTextBox(f.name, QString(), f.twips, QString::fromUtf8(f.what));
    }
    std::array<QPushButton*, 3> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonRow& r = buttonRows[i];
        buttons[i] = AddButton(r.name, QString::fromUtf8(r.caption), r.twips);
        connect(buttons[i], &QPushButton::clicked, this,
                [this, handler = r.handler] { (this->*handler)(); });
    }
    QPushButton* const cancel = buttons[0];
    QPushButton* const settei = buttons[1];
    QPushButton* const ok = buttons[2];
    for (const LetterRow& r : letters) {
        const ButtonRow& c = r.control;
        auto* l = Place(new ClickableLabel(QString::fromUtf8(c.caption), this), c.name, c.twips,
                        QString::fromUtf8(c.caption));
        l->SetOnClick([this, handler = c.handler] { (this->*handler)(); });
        if (r.centred) l->setAlignment(kCentredCaption);
        SetBackground(l, r.background);
    }

    auto& b = vectorBoxes_;
    SetTabOrder({txtCMD, txtNrepeat, cancel, settei, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7],
                 b[8], txtRAngle, b[9], b[10], b[11], ok});

    // Enter runs along the parameters and back to the first.
    const std::array<QLineEdit*, 13> chain = {b[0], b[1], b[2], b[3], b[4],  b[5], txtRAngle,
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

    const CompositeFormTexts start = CompositeFormStart();
    txtCMD->setText(Q(start.command));
    txtNrepeat->setText(Q(start.repeat));
    for (size_t i = 0; i < start.vectors.size(); ++i) b[i]->setText(Q(start.vectors[i]));
    txtRAngle->setText(Q(start.angle));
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
