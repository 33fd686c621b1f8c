/*
 * Shows help files in a box whose text can be selected but not edited. A topic button finds its
 * file through HelpFileFor and passes it to LoadHelpText, which keeps the text in text_ and
 * displays a copy. The constructor prepares the box and its keys before it loads the usage topic,
 * so the viewer starts with a text.
 */
#include "ui/dialogs/frmHelp.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "program/help_text.h"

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
        // Letters and spaces are swallowed, while arrow keys have no text and still move through
        // the help. Ctrl+C usually carries a control character, which is not printable, so copying
        // gets through.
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

frmHelp::frmHelp(QWidget* parent) : ModalForm(frmHelpLayout(), parent)
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(18);
    setFont(f);
    static const FormHandler<frmHelp> handlers[] = {
        {"cmdReturn", &frmHelp::cmdReturn_Click},
        {"cmdUsage", &frmHelp::cmdUsage_Click},
        {"cmdLearn", &frmHelp::cmdLearn_Click},
        {"cmdEditCW", &frmHelp::cmdEditCW_Click},
    };
    BuildControls<frmHelp>(*this, frmHelpLayout(), handlers);
    txtHelp = Control<QPlainTextEdit>("txtHelp");
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = txtHelp->palette();
    p.setColor(QPalette::Base, Qt::white);
    txtHelp->setPalette(p);
    QFont tf(QStringLiteral("ＭＳ ゴシック"));
    tf.setPixelSize(14);
    txtHelp->setFont(tf);
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtHelp->setTabChangesFocus(true);
    // The layout must have a key row for txtHelp, since the result of FindKeys is used directly;
    // its escape entry names the control that receives the focus.
    new HelpKeys(txtHelp, Control(FindKeys(frmHelpLayout(), "txtHelp")->escape.c_str()));

    cmdUsage_Click();
}

void frmHelp::showEvent(QShowEvent* event)
{
    ModalForm::showEvent(event);
    // Done after the base class has handled the event, so that the button has the last word on the
    // focus.
    if (auto* back = findChild<QPushButton*>(QStringLiteral("cmdReturn"))) back->setFocus();
}

void frmHelp::LoadHelpText(const QString& name)
{
    text_ = LoadHelpFileText(name);
    QString shown = text_;
    // Only the displayed copy changes: "a\r\nb" is shown as "a\nb", while text_ keeps its CR LF
    // for HelpText.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtHelp->setPlainText(shown);
    txtHelp->moveCursor(QTextCursor::Start);
}

void frmHelp::cmdUsage_Click() { LoadHelpText(Q(HelpFileFor("cmdUsage"))); }
void frmHelp::cmdLearn_Click() { LoadHelpText(Q(HelpFileFor("cmdLearn"))); }
void frmHelp::cmdEditCW_Click() { LoadHelpText(Q(HelpFileFor("cmdEditCW"))); }
