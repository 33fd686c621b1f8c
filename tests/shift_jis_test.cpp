#include "text/shift_jis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The core's own code page, without Qt: this file runs in the browser build too.
namespace {

struct Known {
    const char* name;
    std::string_view bytes;
    std::u16string_view text;
};

// Characters both ways: the encoding gives these bytes back.
const std::vector<Known> kKnown = {
    {"digits and commas", " 1, -2.5, 0", u" 1, -2.5, 0"},
    {"kanji", "\x8e\x4f\x8a\x70\x8c\x60", u"三角形"},
    {"half-width katakana", "\xb1\xdf", u"ｱﾟ"},
    {"backslash and tilde stay ASCII", "\x5c\x7e", u"\\~"},
    {"controls swapped as IBM's table does", "\x1a\x1c\x7f", u"\u001c\u007f\u001a"},
    {"Windows' wave dash and double bar", "\x81\x60\x81\x61", u"\uff5e\u2225"},
    {"full-width minus and not sign", "\x81\x7c\x81\xca", u"\uff0d\uffe2"},
    {"NEC circled digit and Roman numeral", "\x87\x40\x87\x54", u"①Ⅰ"},
    {"IBM extension", "\xfa\x40\xfa\x5c", u"ⅰ纊"},
    {"user-defined area, both ends", "\xf0\x40\xf9\xfc", u"\ue000\ue757"},
    {"trail byte that is ASCII", "\x83\x5c\x83\x41", u"ソア"},
};

TEST(ShiftJis, KnownCharactersDecodeAndEncodeBack)
{
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.name);
        std::u16string text = u"left over";
        ASSERT_TRUE(DecodeShiftJis(k.bytes, text));
        EXPECT_EQ(text, k.text);
        EXPECT_EQ(DecodeShiftJisLenient(k.bytes), k.text);
        std::string bytes = "left over";
        ASSERT_TRUE(EncodeShiftJis(k.text, bytes));
        EXPECT_EQ(bytes, k.bytes);
    }
}

TEST(ShiftJis, EmptyTextIsEmptyBothWays)
{
    std::u16string text = u"x";
    EXPECT_TRUE(DecodeShiftJis("", text));
    EXPECT_EQ(text, u"");
    std::string bytes = "x";
    EXPECT_TRUE(EncodeShiftJis(u"", bytes));
    EXPECT_EQ(bytes, "");
}

struct Malformed {
    const char* name;
    std::string_view bytes;
    std::u16string_view lenient;
};

// Not valid in the code page: the strict decoding refuses them, the lenient one puts U+FFFD for
// each byte that starts no character and reads on from the next byte.
const std::vector<Malformed> kMalformed = {
    {"0x80", "a\x80z", u"a\ufffdz"},
    {"0xA0", "\xa0", u"\ufffd"},
    {"0xFD to 0xFF", "\xfd\xfe\xff", u"\ufffd\ufffd\ufffd"},
    {"lone lead byte at the end", "ab\x81", u"ab\ufffd"},
    {"lead byte before a control", "\x81\x0d", u"\ufffd\r"},
    {"lead byte before a space", "\x8e 1", u"\ufffd 1"},
    {"trail byte 0x7F", "\x81\x7f", u"\ufffd\u001a"},
    {"trail byte 0xFD", "\x81\xfd", u"\ufffd\ufffd"},
    {"unassigned pair, trail read anew", "\x85\x40", u"\ufffd@"},
    {"unassigned pair of two lead bytes", "\x85\x81\x40", u"\ufffd\u3000"},
    {"past the IBM extensions", "\xfc\x4c", u"\ufffdL"},
    {"unassigned pair whose trail starts a kanji", "\x85\x8e\x4f", u"\ufffd三"},
};

TEST(ShiftJis, MalformedBytesAreRefusedOrReplacedOneStartByteEach)
{
    for (const Malformed& m : kMalformed) {
        SCOPED_TRACE(m.name);
        std::u16string text;
        EXPECT_FALSE(DecodeShiftJis(m.bytes, text));
        EXPECT_EQ(DecodeShiftJisLenient(m.bytes), m.lenient);
    }
}

struct Unmapped {
    const char* name;
    std::u16string_view text;
};

// Characters the desktop's converter has no code for: other converters write some of them
// (yen and overline as 0x5C and 0x7E, the JIS wave dash as 0x8160), this one refuses them.
const std::vector<Unmapped> kUnmapped = {
    {"yen sign", u"\u00a5"},
    {"overline", u"\u203e"},
    {"JIS wave dash", u"\u301c"},
    {"minus sign", u"\u2212"},
    {"em dash", u"\u2014"},
    {"cent sign", u"\u00a2"},
    {"0x80 as a character", u"\u0080"},
    {"past the user-defined area", u"\ue758"},
    {"replacement character", u"\ufffd"},
    {"lone high surrogate", u"a\xd842"},
    {"lone low surrogate", u"\xdf9f"},
    {"beyond the BMP", u"𠮟"},
    {"after valid text", u"三角形\u00a5"},
};

TEST(ShiftJis, CharactersWithoutCodeAreRefused)
{
    for (const Unmapped& u : kUnmapped) {
        SCOPED_TRACE(u.name);
        std::string bytes;
        EXPECT_FALSE(EncodeShiftJis(u.text, bytes));
    }
}

struct Duplicate {
    const char* name;
    std::u16string_view text;
    std::string_view bytes;
};

// A character with more than one code is written as Windows writes it.
const std::vector<Duplicate> kDuplicates = {
    {"JIS before NEC: union", u"∪", "\x81\xbe"},
    {"JIS before NEC and IBM: because", u"∵", "\x81\xe6"},
    {"JIS before NEC-selected and IBM: not sign", u"￢", "\x81\xca"},
    {"NEC before IBM: Roman numeral one", u"Ⅰ", "\x87\x54"},
    {"NEC before IBM: numero", u"№", "\x87\x82"},
    {"IBM before NEC-selected: small Roman numeral one", u"ⅰ", "\xfa\x40"},
    {"IBM before NEC-selected: a kanji", u"纊", "\xfa\x5c"},
    {"IBM before NEC-selected: broken bar", u"\uffe4", "\xfa\x55"},
    {"IBM before NEC-selected: last of them", u"\u9ed1", "\xfc\x4b"},
    {"private-use numero written as numero", u"\uf86f", "\x87\x82"},
};

TEST(ShiftJis, DuplicateCodesEncodeAsWindowsChoosesThem)
{
    for (const Duplicate& d : kDuplicates) {
        SCOPED_TRACE(d.name);
        std::string bytes;
        ASSERT_TRUE(EncodeShiftJis(d.text, bytes));
        EXPECT_EQ(bytes, d.bytes);
    }
    // Both copies read as the one character.
    std::u16string text;
    ASSERT_TRUE(DecodeShiftJis("\xed\x40\xfa\x5c\xee\xef\xfa\x40", text));
    EXPECT_EQ(text, u"纊纊ⅰⅰ");
}

} // namespace
