#pragma once

#include "desktop_platform/qt_text.h"
#include "platform/message_box.h"

// The one message-box call (message_box.h) for texts the desktop has as QString.
inline MsgAnswer ShowMessage(const QString& text, const QString& title = QString(),
                             MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None)
{
    return ShowMessage(U(text), U(title), buttons, icon);
}
