// The help viewer's texts: which file each button shows and the text of a file's bytes.
#include "program/help_text.h"

#include "platform/program_folder.h"
#include "support/core_env.h"
#include "support/memory_store.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpText, EachButtonShowsItsFile)
{
    const struct {
        const char* button;
        const char16_t* file;
    } rows[] = {{"cmdUsage", u"usage.txt"},
                {"cmdLearn", u"learn.txt"},
                {"cmdEditCW", u"edit.txt"},
                {"cmdReturn", u""}};
    for (const auto& r : rows) EXPECT_EQ(HelpFileFor(r.button), r.file) << r.button;
}

TEST(HelpText, EveryLineEndsWithCrLfAndAStrayByteIsAReplacementCharacter)
{
    // The bytes are Shift-JIS. A lone LF comes out as CR LF, a last line without an end gains one,
    // and empty input stays empty instead of becoming one blank line. In the last row 0x81 opens a
    // two-byte character, but the LF after it cannot complete one, so U+FFFD replaces 0x81 alone
    // and the line break survives.
    const struct {
        const char* name;
        std::string bytes;
        std::u16string text;
    } rows[] = {
        {"empty", "", u""},
        {"last_line_without_its_end", "\x88\xea\x8d\x73\x96\xda\nb", u"一行目\r\nb\r\n"},
        {"stray_byte", "a\r\n\x81\nb", u"a\r\n\uFFFD\r\nb\r\n"},
    };
    for (const auto& r : rows) EXPECT_EQ(HelpBytesText(r.bytes), r.text) << r.name;
}

TEST(HelpText, AFileOfTheProgramFolderOrWhereItIsMissing)
{
    CoreEnv env;
    MemoryStore store;
    // The folder is program-wide, so the old one is put back at the end for later tests.
    const std::u16string before = ProgramFolder();
    SetProgramFolder(u"/program");
    store.files[u"/program/usage.txt"] = "ok";
    EXPECT_EQ(HelpFileText(u"usage.txt"), u"ok\r\n");
    EXPECT_EQ(HelpFileText(u"learn.txt"), u"/program/learn.txtがありません。");
    SetProgramFolder(before);
}

} // namespace
