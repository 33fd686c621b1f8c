#include "platform/text_file.h"
#include "text/shift_jis.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The core's code page against the desktop's converter, Qt's windows-31j: every single byte,
// every two bytes and every BMP code unit, so the core reads and writes what the desktop does.
namespace {

constexpr const char* kQtCodePage = "windows-31j";

std::u16string FromQt(const QString& s)
{
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                          static_cast<std::size_t>(s.size()));
}

QByteArray ToQt(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Hex(std::string_view bytes)
{
    std::string out;
    char digits[4];
    for (const char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(b));
        out += digits;
    }
    return out;
}

std::string Hex(std::u16string_view text)
{
    std::string out;
    char digits[8];
    for (const char16_t c : text) {
        std::snprintf(digits, sizeof digits, "U+%04X ", static_cast<unsigned>(c));
        out += digits;
    }
    return out;
}

// The decoding or nothing when the bytes are not valid.
std::optional<std::u16string> QtDecode(std::string_view bytes)
{
    QStringDecoder decoder(kQtCodePage, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(ToQt(bytes));
    if (decoder.hasError()) return std::nullopt;
    return FromQt(text);
}

std::optional<std::u16string> CoreDecode(std::string_view bytes)
{
    std::u16string text;
    if (!DecodeShiftJis(bytes, text)) return std::nullopt;
    return text;
}

std::optional<std::string> QtEncode(std::u16string_view text)
{
    QStringEncoder encoder(kQtCodePage, QStringEncoder::Flag::Stateless);
    const QByteArray bytes =
        encoder.encode(QStringView(text.data(), static_cast<qsizetype>(text.size())));
    if (encoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::string> CoreEncode(std::u16string_view text)
{
    std::string bytes;
    if (!EncodeShiftJis(text, bytes)) return std::nullopt;
    return bytes;
}

std::string Shown(const std::optional<std::u16string>& text)
{
    return text ? Hex(*text) : "invalid";
}

std::string Shown(const std::optional<std::string>& bytes)
{
    return bytes ? Hex(*bytes) : "no code";
}

// Collects where the two disagree; the failure lists the first few and how many.
class Disagreements {
public:
    template <typename Input, typename Result>
    void Compare(const Input& input, const Result& core, const Result& qt)
    {
        if (core == qt) return;
        if (++count_ <= 20)
            listed_ += Hex(input) + ": core " + Shown(core) + ", Qt " + Shown(qt) + "\n";
    }
    int count() const { return count_; }
    const std::string& listed() const { return listed_; }

private:
    int count_ = 0;
    std::string listed_;
};

bool IsLeadByte(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

TEST(ShiftJisMatchesQt, TheDesktopConverterIsThere)
{
    EXPECT_TRUE(QStringDecoder(kQtCodePage).isValid());
    EXPECT_TRUE(QStringEncoder(kQtCodePage).isValid());
}

TEST(ShiftJisMatchesQt, EverySingleByteAndEveryTwoBytesDecodeAlike)
{
    Disagreements d;
    for (int b = 0; b < 256; ++b) {
        const std::string bytes(1, static_cast<char>(b));
        d.Compare(bytes, CoreDecode(bytes), QtDecode(bytes));
    }
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            d.Compare(bytes, CoreDecode(bytes), QtDecode(bytes));
            // After a lead byte, the third byte shows where the pair ended.
            if (IsLeadByte(first)) {
                const std::string three = bytes + "A";
                d.Compare(three, CoreDecode(three), QtDecode(three));
            }
        }
    }
    EXPECT_EQ(d.count(), 0) << d.listed();
}

TEST(ShiftJisMatchesQt, EveryBmpCodeUnitEncodesAlike)
{
    Disagreements d;
    for (int c = 0; c < 0x10000; ++c) {
        const std::u16string text(1, static_cast<char16_t>(c));
        d.Compare(text, CoreEncode(text), QtEncode(text));
    }
    EXPECT_EQ(d.count(), 0) << d.listed();
}

TEST(ShiftJisMatchesQt, WholeLinesAlikeBothWays)
{
    const std::vector<std::u16string> lines = {
        u"A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H",
        u" 1.5, -2, 3E+38",
        u"三角形の頂点Ａ（ｱｲｳ）①Ⅰⅰ纊￢∵№\ue000",
        u"\u001a\u001c\u007f\\~",
        u"𠮟る",
        u"ok\u00a5",
    };
    Disagreements d;
    for (const std::u16string& line : lines) {
        const std::optional<std::string> bytes = QtEncode(line);
        d.Compare(line, CoreEncode(line), bytes);
        if (bytes) d.Compare(*bytes, CoreDecode(*bytes), QtDecode(*bytes));
    }
    EXPECT_EQ(d.count(), 0) << d.listed();
}

// A damaged line read character by character with Qt's converter, as the desktop read help
// texts: a lead byte with its trail byte or a single byte, one replacement character for what
// does not decode, the next byte starting afresh.
std::u16string QtLenient(std::string_view bytes)
{
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const int b = static_cast<unsigned char>(bytes[i]);
        std::optional<std::u16string> one;
        std::size_t len = 1;
        if (!IsLeadByte(b)) {
            one = QtDecode(bytes.substr(i, 1));
        } else if (i + 1 < bytes.size()) {
            one = QtDecode(bytes.substr(i, 2));
            if (one && one->size() == 1) len = 2;
        }
        out += one && one->size() == 1 ? (*one)[0] : u'\uFFFD';
        i += len;
    }
    return out;
}

// The core must put its replacement characters where the desktop did.
TEST(ShiftJisMatchesQt, LenientDecodingReplacesWhereTheDesktopDoes)
{
    Disagreements d;
    const auto compare = [&d](const std::string& bytes) {
        d.Compare(bytes, std::optional(DecodeLineLenient(bytes)), std::optional(QtLenient(bytes)));
    };
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            compare(bytes);
            if (IsLeadByte(second)) compare(bytes + "\x40");
        }
    }
    for (const char* bytes : {"\x81", "ab\x81", "\x85\x40\x8e\x4f", "\x81\x81\x81", "\x80\xa0\xfd"})
        compare(bytes);
    EXPECT_EQ(d.count(), 0) << d.listed();
}

} // namespace
