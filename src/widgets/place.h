#pragma once

#include "widgets/twips.h"

#include <QString>
#include <QWidget>

// Captions draw their text from the top of their box, as the layouts' labels do: left-aligned,
// or centred across it.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentredCaption = Qt::AlignHCenter | Qt::AlignTop;

// Places a new control: its control name as object name, its twips geometry, and the name a
// screen reader speaks.
template <class W>
W* Place(W* control, const char* name, QRect twips, const QString& accessibleName)
{
    control->setObjectName(QString::fromLatin1(name));
    SetTwipsGeometry(control, twips);
    control->setAccessibleName(accessibleName);
    return control;
}
