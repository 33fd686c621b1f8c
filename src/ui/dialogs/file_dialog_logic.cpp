/*
 * Wraps the text and save rules of program/figure_files.h for Qt callers, converting with U on the
 * way in and Q on the way out; only the sorting of names is done here.
 */
#include "ui/dialogs/file_dialog_logic.h"

#include "desktop_platform/qt_text.h"
#include "program/figure_files.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QString WithFigureExtension(const QString& name) { return Q(::WithFigureExtension(U(name))); }

QString LoadPathFor(const QString& folder, const QString& name)
{
    return Q(::LoadPathFor(U(folder), U(name)));
}

int16_t SaveFigure(const QString& folder, const QString& name)
{
    return ::SaveFigure(U(folder), U(name));
}

QString FileDetailsText(const QDateTime& modified, qint64 size)
{
    const QDate d = modified.date();
    const QTime t = modified.time();
    return Q(
        ::FileDetailsText({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()}, size));
}

QStringList SortedAsFileManager(QStringList names)
{
    // Japanese, whatever the system's locale: the C locale's collator ignores the numeric mode.
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        // Names the collator finds equal, such as "fig1" and "Fig1", fall back to plain
        // comparison. "Fig1" then comes first whatever the input order, which std::sort alone
        // would not promise.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
