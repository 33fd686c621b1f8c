#pragma once

#include "desktop_platform/qt_text.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

// The core's text compared with the desktop's, unit for unit.
inline bool operator==(const QString& a, const std::u16string& b) { return a == Q(b); }
inline bool operator==(const QStringList& a, const std::vector<std::u16string>& b)
{
    return a == QList16(b);
}
