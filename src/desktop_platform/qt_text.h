#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The core's UTF-16 text at the desktop's edge; both hold the same units, so nothing is lost.
inline QString Q(const std::u16string& s) { return QString::fromStdU16String(s); }
inline std::u16string U(const QString& s) { return s.toStdU16String(); }
inline QStringList QList16(const std::vector<std::u16string>& lines)
{
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const std::u16string& s : lines) out.append(Q(s));
    return out;
}
inline std::vector<std::u16string> UList(const QStringList& lines)
{
    std::vector<std::u16string> out;
    out.reserve(std::size_t(lines.size()));
    for (const QString& s : lines) out.push_back(U(s));
    return out;
}
// A view of a QString's units for the core's readers; valid while the QString lives.
inline std::u16string_view V(const QString& s)
{
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}
// A view of a QByteArray's bytes; valid while it lives.
inline std::string_view V8(const QByteArray& b)
{
    return {b.constData(), static_cast<std::size_t>(b.size())};
}
