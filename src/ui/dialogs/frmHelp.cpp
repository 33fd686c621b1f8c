#include "ui/dialogs/frmHelp.h"

#include "desktop_platform/qt_text.h"
#include "program/help_text.h"
#include "widgets/place.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Keys that would change the text are swallowed; Escape moves the focus to 戻る; Tab moves on.
class HelpKeys : public QObject {
public:
    HelpKeys(QPlainTextEdit* box, QWidget* back) : QObject(box), back_(back)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            back_->setFocus();
            return true;
        }
        const bool producesText = !k->text().isEmpty() && k->text().at(0).isPrint();
        return producesText || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
               k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
    }

private:
    QWidget* back_;
};

} // namespace

QString LoadHelpFileText(const QString& name) { return Q(HelpFileText(U(name))); }

QString HelpTextOf(const QByteArray& data) { return Q(HelpBytesText(V8(data))); }

frmHelp::frmHelp(QWidget* parent)
    : ModalForm("frmHelp", QStringLiteral("使　い　方"), QRect(1200, 800, 7830, 4770), parent)
{
    SetBackground(this, QColor(192, 255, 192));
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(18);
    setFont(f);
    txtHelp = Place(new QPlainTextEdit(this), "txtHelp", QRect(0, 0, 7815, 4335),
                    QStringLiteral("使い方の説明"));
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = txtHelp->palette();
    p.setColor(QPalette::Base, Qt::white);
    txtHelp->setPalette(p);
    QFont tf(QStringLiteral("ＭＳ ゴシック"));
    tf.setPixelSize(14);
    txtHelp->setFont(tf);
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtHelp->setTabChangesFocus(true);

    auto button = [this](const char* name, const QString& caption, QRect r) {
        QPushButton* b = AddButton(name, caption, r);
        return b;
    };
    auto* back = button("cmdReturn", QStringLiteral("戻る"), QRect(120, 4320, 1215, 375));
    auto* usage = button("cmdUsage", QStringLiteral("はじめに"), QRect(2520, 4320, 1215, 390));
    auto* learn = button("cmdLearn", QStringLiteral("学習の仕方"), QRect(4080, 4320, 1335, 390));
    auto* edit = button("cmdEditCW", QStringLiteral("図形の編集"), QRect(5760, 4320, 1455, 375));
    SetTabOrder({back, txtHelp, usage, learn, edit});
    new HelpKeys(txtHelp, back);
    connect(back, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    connect(usage, &QPushButton::clicked, this, [this] { cmdUsage_Click(); });
    connect(learn, &QPushButton::clicked, this, [this] { cmdLearn_Click(); });
    connect(edit, &QPushButton::clicked, this, [this] { cmdEditCW_Click(); });

    cmdUsage_Click();
    back->setFocus();
}

void frmHelp::cmdUsage_Click() { LoadHelpText(Q(HelpFileFor("cmdUsage"))); }
void frmHelp::cmdLearn_Click() { LoadHelpText(Q(HelpFileFor("cmdLearn"))); }
void frmHelp::cmdEditCW_Click() { LoadHelpText(Q(HelpFileFor("cmdEditCW"))); }

void frmHelp::showEvent(QShowEvent* event)
{
    ModalForm::showEvent(event);
    if (auto* back = findChild<QPushButton*>(QStringLiteral("cmdReturn"))) back->setFocus();
}

void frmHelp::LoadHelpText(const QString& name)
{
    text_ = LoadHelpFileText(name);
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtHelp->setPlainText(shown);
    txtHelp->moveCursor(QTextCursor::Start);
}
