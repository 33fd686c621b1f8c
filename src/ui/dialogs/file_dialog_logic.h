#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

// The load and save dialogs' rules (program/figure_files.h) in the desktop's text, and the
// order of their lists.

// A name whose file name (the part after its last "/") has no "." gets ".usd"; any other name
// is used exactly as typed.
QString WithFigureExtension(const QString& name);
// The load result: "" for an empty name, else folder joined with the name (and extension).
QString LoadPathFor(const QString& folder, const QString& name);

// The save dialog's ＯＫ. 1 = written, 0 = nothing written and the dialog closes,
// 2 = the user refused to overwrite and wants to type another name.
int16_t SaveFigure(const QString& folder, const QString& name);

// "yy/mm/dd hh:mm:ss  <size>ﾊﾞｲﾄ".
QString FileDetailsText(const QDateTime& modified, qint64 size);

// Names in the order a file manager shows them: case aside, digits by their number ("fig2"
// before "fig10"); names that compare equal so keep a fixed order.
QStringList SortedAsFileManager(QStringList names);
