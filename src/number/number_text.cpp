#include "number/number_text.h"

#include "text/string_ops.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Kana mode gives the prolonged-sound mark for the minus key; only where a sign stands in a
// typed text is it one, never in a file.
bool IsKanaMinus(char16_t c) { return c == 0x30FC || c == 0xFF70; }

// Length of the decimal number at the start of s (after blanks already skipped); 0 if none.
// The accepted form is sign, digits, optional point and digits, optional exponent; typed: the
// prolonged-sound mark is a minus sign too.
std::size_t NumberPrefixLength(std::u16string_view s, std::string& ascii, bool typed)
{
    const auto IsMinus = [typed](char16_t c) { return c == u'-' || (typed && IsKanaMinus(c)); };
    const auto IsSign = [&IsMinus](char16_t c) { return IsMinus(c) || c == u'+'; };
    std::size_t i = 0;
    ascii.clear();
    if (i < s.size() && IsSign(s[i])) {
        if (IsMinus(s[i])) ascii += '-';
        ++i;
    }
    int digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ascii += char(s[i]);
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ascii += char(s[i]);
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && IsSign(s[j])) {
            exp += IsMinus(s[j]) ? '-' : '+';
            ++j;
        }
        int expDigits = 0;
        while (j < s.size() && IsDigit(s[j])) {
            exp += char(s[j]);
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
// method types them, become their ASCII forms (their compatibility forms), the minus sign "-".
std::u16string AsciiForms(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t u : text) {
        if (u == 0x3000) out += u' ';
        else if (u >= 0xFF01 && u <= 0xFF5E) out += static_cast<char16_t>(u - 0xFEE0);
        else if (u == 0x2212) out += u'-';
        else out += u;
    }
    return out;
}

// The C library reads and writes numbers with the locale's decimal point, which a desktop sets
// from the user's settings: the rule's text always has ".".
std::string LocalePoint()
{
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

std::string PrintC(const char* format, double v)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, format, v);
    std::string text(buf, n > 0 ? std::min<std::size_t>(std::size_t(n), sizeof buf - 1) : 0);
    const std::string point = LocalePoint();
    const std::size_t at = point == "." ? std::string::npos : text.find(point);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + '.' + text.substr(at + point.size());
}

double ToDouble(std::string ascii)
{
    const std::string point = LocalePoint();
    const std::size_t at = point == "." ? std::string::npos : ascii.find('.');
    if (at != std::string::npos) ascii = ascii.substr(0, at) + point + ascii.substr(at + 1);
    // strtod rounds correctly; beyond a double it gives the infinity of that sign, below the
    // smallest the zero of that sign.
    return std::strtod(ascii.c_str(), nullptr);
}

} // namespace

std::u16string NumberText(float v)
{
    if (std::isnan(v)) return u" NaN";
    if (std::isinf(v)) return v > 0 ? u" INF" : u"-INF";
    if (v == 0.0f) return u" 0";
    // The sign, then the shortest text of at most seven significant digits.
    std::string digits = PrintC("%.7G", static_cast<double>(std::fabs(v)));
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (v < 0 ? u"-" : u" ") + AsciiText(digits);
}

std::u16string NumberText(int v)
{
    return (v < 0 ? u"-" : u" ") + DecimalText(std::abs(static_cast<long long>(v)));
}

std::u16string FormatXYZ(float x, float y, float z)
{
    return u'(' + NumberText(x) + u',' + NumberText(y) + u',' + NumberText(z) + u')';
}

std::u16string FormatNumber(float v)
{
    std::u16string t = NumberText(v);
    if (!t.empty() && t[0] == u' ') t.erase(0, 1);
    return t;
}

std::u16string SchoolNumberText(float v)
{
    if (!std::isfinite(v)) return FormatNumber(v);
    double rounded = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    if (rounded == 0.0) rounded = 0.0; // a rounding trace below zero is no "-0"
    std::string text = PrintC("%.4f", rounded);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return AsciiText(text);
}

std::u16string SchoolXYZ(float x, float y, float z)
{
    return u'(' + SchoolNumberText(x) + u", " + SchoolNumberText(y) + u", " + SchoolNumberText(z) +
           u')';
}

std::u16string SchoolXY(float x, float y)
{
    return u'(' + SchoolNumberText(x) + u", " + SchoolNumberText(y) + u')';
}

std::u16string SchoolNumberSpaced(float v)
{
    std::u16string t = SchoolNumberText(v);
    return !t.empty() && t[0] == u'-' ? t : u' ' + t;
}

std::u16string SchoolXYZSpaced(float x, float y, float z)
{
    return u'(' + SchoolNumberSpaced(x) + u',' + SchoolNumberSpaced(y) + u',' +
           SchoolNumberSpaced(z) + u')';
}

std::u16string BoxNumberText(float v)
{
    std::u16string school = SchoolNumberText(v);
    const float back = ReadSingle(school);
    // Bit for bit, so that -0 keeps its sign in the box as in the rule's text.
    if (std::isfinite(v) && back == v && std::signbit(back) == std::signbit(v)) return school;
    // The rule's digits, with the "0" a pupil writes before a point; the value reads back the same.
    std::u16string rule = FormatNumber(v);
    const std::size_t point = rule[0] == u'-' ? 1 : 0;
    if (point < rule.size() && rule[point] == u'.') rule.insert(point, 1, u'0');
    return rule;
}

std::optional<float> ReadWholeSingle(std::u16string_view typed)
{
    const std::u16string text = AsciiForms(typed);
    std::size_t from = 0, to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    const std::u16string_view whole = std::u16string_view(text).substr(from, to - from);
    std::string ascii;
    if (whole.empty() || NumberPrefixLength(whole, ascii, true) != whole.size())
        return std::nullopt;
    return ReadSingle(whole);
}

double ReadNumber(std::u16string_view typed)
{
    const std::u16string text = AsciiForms(typed);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string ascii;
    if (NumberPrefixLength(std::u16string_view(text).substr(i), ascii, true) == 0) return 0.0;
    return ToDouble(ascii);
}

float ReadSingle(std::u16string_view text)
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

bool ParseCoordinate(std::u16string_view field, float& out)
{
    std::size_t i = 0;
    while (i < field.size() && IsBlank(field[i])) ++i;
    std::string ascii;
    const std::size_t len = NumberPrefixLength(field.substr(i), ascii, false);
    if (len == 0) return false;
    std::size_t j = i + len;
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
