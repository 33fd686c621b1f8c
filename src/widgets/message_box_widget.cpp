/*
 * Shows the program's messages as modal Qt boxes and turns the button pressed back into the
 * program's own answer. Once InstallMessageBoxes has run, requests reach ShowMessageBoxWidget,
 * which maps buttons and icon to Qt's, blocks in exec until the box closes and maps the result
 * back.
 */
#include "widgets/message_box_widget.h"

#include "desktop_platform/qt_text.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons QtButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer FromQt(int button, MsgButtons set)
{
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::OK;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    // A result that is none of the five buttons above has no direct counterpart, so the answer is
    // derived from the set of buttons that was offered.
    default: return SafeAnswer(set);
    }
}

using MessageBox = HandsKeysBack<QMessageBox>;

} // namespace

MsgAnswer ShowMessageBoxWidget(const MessageBoxRequest& request)
{
    const QString title = Q(request.title), text = Q(request.text);
    MessageBox box(QtIcon(request.icon), title, text, QtButtons(request.buttons),
                   QApplication::activeWindow());
    box.setAccessibleName(title);
    box.setAccessibleDescription(text);
    // A step refused during a run asks with the ordinary pointer, as between two drawings.
    const bool hourglass = QApplication::overrideCursor() != nullptr;
    // The arrow goes on top of Qt's stack of override cursors, so the restore after exec uncovers
    // the hourglass again. Both calls hang on the same flag: an unmatched restore would take off
    // the hourglass itself.
    if (hourglass) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (hourglass) QApplication::restoreOverrideCursor();
    return FromQt(pressed, request.buttons);
}

void InstallMessageBoxes() { SetMessageBoxHandler(ShowMessageBoxWidget); }
