#include "number/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// Kana mode gives the prolonged-sound mark for the minus key; only where a sign stands is it one.
bool IsMinus(QChar c) { return c == QLatin1Char('-') || c == QChar(0x30FC) || c == QChar(0xFF70); }
bool IsSign(QChar c) { return IsMinus(c) || c == QLatin1Char('+'); }

// Length of the decimal number at the start of s (after blanks already skipped); 0 if none.
// The accepted form is sign, digits, optional point and digits, optional exponent.
qsizetype NumberPrefixLength(QStringView s, std::string& ascii)
{
    qsizetype i = 0;
    ascii.clear();
    if (i < s.size() && IsSign(s[i])) {
        if (IsMinus(s[i])) ascii += '-';
        ++i;
    }
    int digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ascii += char(s[i].unicode());
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ascii += char(s[i].unicode());
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e') ||
                         s[i] == QLatin1Char('D') || s[i] == QLatin1Char('d'))) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && IsSign(s[j])) {
            exp += IsMinus(s[j]) ? '-' : '+';
            ++j;
        }
        int expDigits = 0;
        while (j < s.size() && IsDigit(s[j])) {
            exp += char(s[j].unicode());
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) {
            ascii += exp;
            i = j;
        }
    }
    return i;
}

// Full-width digits, signs, point, letters and the ideographic blank, as the Japanese input
// method types them, become their ASCII forms; the compatibility normalisation maps exactly these.
QString AsciiForms(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x3000 || (u >= 0xFF01 && u <= 0xFF5E))
            out += QString(c).normalized(QString::NormalizationForm_KC);
        else if (u == 0x2212) out += QLatin1Char('-');
        else out += c;
    }
    return out;
}

double ToDouble(const std::string& ascii)
{
    double v = 0.0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    auto res = std::from_chars(first, last, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Far too large or too small for a double: the sign and the exponent decide.
        const bool negative = !ascii.empty() && ascii[0] == '-';
        const auto e = ascii.find('e');
        const bool small = e != std::string::npos && ascii.find('-', e) != std::string::npos;
        if (small) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return v;
}

} // namespace

QString NumberText(float v)
{
    if (std::isnan(v)) return QStringLiteral(" NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral(" INF") : QStringLiteral("-INF");
    if (v == 0.0f) return QStringLiteral(" 0");
    // The sign, then the shortest text of at most seven significant digits.
    char buf[48];
    buf[0] = v < 0 ? '-' : ' ';
    const double d = static_cast<double>(std::fabs(v));
    auto res = std::to_chars(buf + 1, buf + sizeof buf, d, std::chars_format::general, 7);
    char* digits = buf + 1;
    for (char* c = digits; c != res.ptr; ++c) {
        if (*c == 'e') *c = 'E';
    }
    if (res.ptr - digits > 1 && digits[0] == '0' && digits[1] == '.') {
        digits[0] = buf[0]; // drop the "0" before the point
        return QString::fromLatin1(digits, res.ptr - digits);
    }
    return QString::fromLatin1(buf, res.ptr - buf);
}

QString NumberText(int v)
{
    return QLatin1Char(v < 0 ? '-' : ' ') + QString::number(std::abs(static_cast<long long>(v)));
}

QString FormatXYZ(float x, float y, float z)
{
    return QLatin1Char('(') + NumberText(x) + QLatin1Char(',') + NumberText(y) + QLatin1Char(',') +
           NumberText(z) + QLatin1Char(')');
}

QString FormatNumber(float v)
{
    const QString t = NumberText(v);
    return t.startsWith(QLatin1Char(' ')) ? t.mid(1) : t;
}

QString SchoolNumberText(float v)
{
    if (!std::isfinite(v)) return FormatNumber(v);
    double rounded = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    if (rounded == 0.0) rounded = 0.0; // a rounding trace below zero is no "-0"
    QString text = QString::number(rounded, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

QString SchoolXYZ(float x, float y, float z)
{
    return QLatin1Char('(') + SchoolNumberText(x) + QStringLiteral(", ") + SchoolNumberText(y) +
           QStringLiteral(", ") + SchoolNumberText(z) + QLatin1Char(')');
}

double ReadNumber(QStringView typed)
{
    const QString text = AsciiForms(typed);
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string ascii;
    if (NumberPrefixLength(QStringView(text).mid(i), ascii) == 0) return 0.0;
    return ToDouble(ascii);
}

float ReadSingle(QStringView text)
{
    const double d = ReadNumber(text);
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d > kMax) return std::numeric_limits<float>::max();
    if (d < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(d);
}

int16_t RoundCount(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(std::nearbyint(v));
}

bool ParseCoordinate(QStringView field, float& out)
{
    qsizetype i = 0;
    while (i < field.size() && IsBlank(field[i])) ++i;
    std::string ascii;
    const qsizetype len = NumberPrefixLength(field.mid(i), ascii);
    if (len == 0) return false;
    qsizetype j = i + len;
    while (j < field.size() && IsBlank(field[j])) ++j;
    if (j != field.size()) return false;
    const double d = ToDouble(ascii);
    // Values up to half a unit beyond the largest single still round to it: the text another
    // writer gives for that value (3.4028235E+38) is finite as a single.
    constexpr double kSingleOverflow = 0x1.ffffffp+127;
    if (!std::isfinite(d) || std::fabs(d) >= kSingleOverflow) return false;
    constexpr float kMax = std::numeric_limits<float>::max();
    out = d > kMax ? kMax : d < -kMax ? -kMax : static_cast<float>(d);
    return true;
}
