// The load and save dialogs' rules over the core's store: the pattern list and what a pattern
// lists.
#include "program/figure_files.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FigureFiles, ThePatternsAreTheFiguresThenTheLibrarys)
{
    EXPECT_EQ(FigureFilePatterns(), (std::vector<std::u16string>{u"*.usd", u"*.dat"}));
}

// The pattern's star may stand for nothing, so ".usd" alone matches, while "kiteusd" fails for
// want of the dot. Case is set aside for ASCII letters, but full-width letters are not taken for
// their ASCII likenesses.
TEST(FigureFiles, APatternMatchesByTheEndingCaseAside)
{
    const struct {
        const char16_t* name;
        const char16_t* pattern;
        bool matches;
    } rows[] = {
        {u"kite.usd", u"*.usd", true},      {u"KITE.USD", u"*.usd", true},
        {u"図形.Usd", u"*.usd", true},      {u".usd", u"*.usd", true},
        {u"kite.usd.bak", u"*.usd", false}, {u"kiteusd", u"*.usd", false},
        {u"house.dat", u"*.usd", false},    {u"house.dat", u"*.dat", true},
        {u"a.ｕｓｄ", u"*.usd", false},
    };
    // Rows share one test, so the streamed name and pattern tell which row failed.
    for (const auto& r : rows)
        EXPECT_EQ(MatchesFilePattern(r.name, r.pattern), r.matches)
            << ToUtf8(r.name) << " " << ToUtf8(r.pattern);
}

} // namespace
