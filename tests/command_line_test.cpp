/*
 * Checks how the program's arguments become a CommandLineRequest: either a run with optional zoom,
 * seed and file, or an immediate end with an exit code and a text. Parse adds the program name and
 * hands the list to ParseCommandLine, and tables of rows cover accepted, seeded and refused lines.
 * An accepted line leaves both texts empty, a refused one fills error and gives exit code 2, and
 * help and version fill output and give exit code 0. The last tests check the text for a missing
 * display and the application's identity.
 */
#include "ui/main/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

CommandLineRequest Parse(const QStringList& args)
{
    // The parser expects the program name as the first element, as in argv, so the rows can hold
    // just the arguments that follow it.
    return ParseCommandLine(QStringList{QStringLiteral("tessaro")} + args);
}

struct Accepted {
    const char* name;
    QStringList args;
    std::optional<int> zoom;
    QString file; // relative to the current folder, "" for none
};
void PrintTo(const Accepted& row, std::ostream* os) { *os << row.name; }

class CommandLineAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepts, RunsWithTheValuesGiven)
{
    const Accepted& c = GetParam();
    const CommandLineRequest r = Parse(c.args);
    EXPECT_TRUE(r.run);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.isEmpty());
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(r.zoomPercent, c.zoom);
    // A null QString equals an empty one, so a row without a file accepts either. A relative name
    // must come back absolute, resolved against the current folder.
    EXPECT_EQ(r.file, c.file.isEmpty() ? QString() : QDir::current().absoluteFilePath(c.file));
}

// The subfolder row expects figs/kite.usd from figs/../figs/kite.usd, so the path is also cleaned
// of its dot parts. After a bare "--" a name with a leading dash is a file and not an option. An
// empty file name counts as no file at all.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineAccepts,
    ::testing::Values(
        Accepted{"nothing", {}, std::nullopt, ""},
        Accepted{"file", {"house.usd"}, std::nullopt, "house.usd"},
        Accepted{"file_in_a_subfolder", {"figs/../figs/kite.usd"}, std::nullopt, "figs/kite.usd"},
        Accepted{"zoom_100", {"--zoom", "100"}, 100, ""},
        Accepted{"zoom_125_with_equals", {"--zoom=125"}, 125, ""},
        Accepted{"zoom_300_and_file", {"--zoom", "300", "a.usd"}, 300, "a.usd"},
        Accepted{"file_then_zoom", {"a.usd", "--zoom", "250"}, 250, "a.usd"},
        Accepted{"file_named_like_an_option", {"--", "-x.usd"}, std::nullopt, "-x.usd"},
        Accepted{"empty_file_name", {""}, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeedRow {
    const char* name;
    QStringList args;
    // Optional, so that a seed of 0 given by the user stays distinct from no seed.
    std::optional<std::uint32_t> seed;
};
void PrintTo(const SeedRow& row, std::ostream* os) { *os << row.name; }

class CommandLineSeeds : public ::testing::TestWithParam<SeedRow> {};

TEST_P(CommandLineSeeds, KeepsTheSeedGiven)
{
    const CommandLineRequest r = Parse(GetParam().args);
    EXPECT_TRUE(r.run);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(r.seed, GetParam().seed);
}

// 4294967295 is the largest value 32 bits can hold; the refusal table has the next number,
// 4294967296.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineSeeds,
    ::testing::Values(SeedRow{"none", {"a.usd"}, std::nullopt},
                      SeedRow{"zero", {"--seed", "0"}, 0u},
                      SeedRow{"with_equals_and_zoom", {"--seed=42", "--zoom", "150"}, 42u},
                      SeedRow{"largest", {"--seed", "4294967295"}, 4294967295u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, AbsoluteFileIsKeptAsGiven)
{
    const CommandLineRequest r = Parse({QStringLiteral("/tmp/図形/家.usd")});
    EXPECT_EQ(r.file, QStringLiteral("/tmp/図形/家.usd"));
}

struct Refused {
    const char* name;
    QStringList args;
    const char* errorPart; // a piece of the message on standard error
};
void PrintTo(const Refused& row, std::ostream* os) { *os << row.name; }

class CommandLineRefuses : public ::testing::TestWithParam<Refused> {};

// The message is matched by a piece, so its other wording can change freely, but it must end in a
// newline and nothing may go to the ordinary output.
TEST_P(CommandLineRefuses, EndsWithExitCodeTwoAndAMessage)
{
    const Refused& c = GetParam();
    const CommandLineRequest r = Parse(c.args);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.output.isEmpty());
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.errorPart))) << qPrintable(r.error);
    EXPECT_TRUE(r.error.endsWith(QLatin1Char('\n')));
}

// An unknown option is named without its value, and joined short options are split, so -qx
// complains about -q. A zoom must be exactly one of the steps: 110 is not rounded to 100 or 125,
// and 150.0 and 150% are refused although they begin with a valid step. The twenty-digit zoom must
// be refused with its own digits in the message and not wrap round to some other number.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineRefuses,
    ::testing::Values(
        Refused{"unknown_long_option", {"--bogus"}, "'--bogus' は未知のオプションです。"},
        Refused{
            "unknown_long_option_with_value", {"--bogus=3"}, "'--bogus' は未知のオプションです。"},
        Refused{"unknown_short_option", {"-q"}, "'-q' は未知のオプションです。"},
        Refused{"unknown_short_options_together", {"-qx"}, "'-q' は未知のオプションです。"},
        Refused{"unknown_after_a_file", {"a.usd", "--zom", "150"}, "'--zom' は"},
        Refused{"zoom_without_value", {"--zoom"}, "zoom"},
        Refused{"zoom_between_steps", {"--zoom", "110"}, "倍率 110 は使えません"},
        Refused{"zoom_below_steps", {"--zoom", "50"}, "100, 125, 150, 200, 250, 300"},
        Refused{"zoom_above_steps", {"--zoom", "400"}, "倍率 400"},
        Refused{"zoom_negative", {"--zoom=-100"}, "倍率 -100"},
        Refused{"zoom_with_percent_sign", {"--zoom", "150%"}, "倍率 150%"},
        Refused{"zoom_fraction", {"--zoom", "150.0"}, "倍率 150.0"},
        Refused{"zoom_text", {"--zoom", "big"}, "倍率 big"},
        Refused{"zoom_huge", {"--zoom", "99999999999999999999"}, "倍率 9999"},
        Refused{"seed_without_value", {"--seed"}, "seed"},
        Refused{"seed_negative", {"--seed", "-1"}, "-1 は使えません"},
        Refused{"seed_too_large", {"--seed", "4294967296"}, "0 から 4294967295"},
        Refused{"seed_text", {"--seed", "abc"}, "abc は使えません"},
        Refused{"two_files", {"a.usd", "b.usd"}, "一つだけ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesTheOptionsAndEndsAtOnce)
{
    for (const char* h : {"--help", "-h"}) {
        const CommandLineRequest r = Parse({QString::fromLatin1(h)});
        EXPECT_FALSE(r.run);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.error.isEmpty());
        // 125 is in the list so that the help must show the zoom steps and not just the option's
        // name.
        for (const char* part : {"--zoom", "PERCENT", "--seed", "FILE", "--version", "125"})
            EXPECT_TRUE(r.output.contains(QString::fromLatin1(part))) << h << " lacks " << part;
    }
}

TEST(CommandLine, VersionIsTheApplicationsVersion)
{
    for (const char* v : {"--version", "-v"}) {
        const CommandLineRequest r = Parse({QString::fromLatin1(v)});
        EXPECT_FALSE(r.run);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.output,
                  QStringLiteral("Tessaro ") + QStringLiteral(TESSARO_VERSION) + QLatin1Char('\n'));
    }
    // This reads the value held by the running application object, so it has to be set before the
    // tests run.
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(TESSARO_VERSION));
}

TEST(CommandLine, WithoutADisplayItSaysSoInJapanese)
{
    const QString text = NoDisplayText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("画面（ディスプレイ）に接続できない")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("xvfb-run tessaro")));
    // The closing newline lets the text be written to a terminal as it is.
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
}

TEST(CommandLine, ApplicationNamesItsMakerForSettings)
{
    // QSettings uses these names to choose where settings are kept, so changing either would make
    // it look in another place and miss the values stored earlier.
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Orvanda"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("orvanda.org"));
}

} // namespace
