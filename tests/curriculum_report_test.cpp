/*
 * Checks the report lines of the turn, line reflection, point reflection and dilation kept in
 * lessonMoves. Each row sets some stored values, builds the line with Report from the matching
 * Stored function, and compares it with the expected text. No figure is moved. Values a row does
 * not set keep their start values, so a row shows just what it changes.
 */
#include "geometry/curriculum.h"
#include "geometry/move.h"
#include "support/core_env.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ReportRow {
    const char* name;
    // Runs before report and writes the shared lessonMoves; an empty function leaves the start
    // values in place.
    std::function<void()> set;
    std::function<std::u16string()> report;
    const char* line;
};

void PrintTo(const ReportRow& row, std::ostream* os) { *os << row.name; }

class Reports : public ::testing::TestWithParam<ReportRow> {};

TEST_P(Reports, UseTheNumberToTextRule)
{
    // Built before set runs, so that each row begins from the start values and not from those of
    // the row before.
    CoreEnv env;
    const ReportRow& r = GetParam();
    r.set();
    // The report is UTF-16 and the expected text a narrow string, so it is converted before the
    // comparison.
    EXPECT_EQ(ToUtf8(r.report()), r.line);
}

// A number that is not negative has a blank where the minus sign would be, hence "( 3,-2)" and
// "倍率-0.5" without a space. Fractions keep their leading zero. One third is cut to 0.3333, and
// 1.5e8 is written out in full without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, Reports,
    ::testing::Values(
        ReportRow{"turn_start_values", [] {}, [] { return Report(StoredTurn()); },
                  "回転移動 中心( 0, 0, 0)  90°"},
        ReportRow{"turn_about_2_1",
                  [] {
                      lessonMoves.turnCentreX = 2;
                      lessonMoves.turnCentreY = 1;
                  },
                  [] { return Report(StoredTurn()); }, "回転移動 中心( 2, 1, 0)  90°"},
        ReportRow{"turn_about_x_axis",
                  [] {
                      lessonMoves.turnCentreX = 2;
                      lessonMoves.turnCentreY = 1;
                      lessonMoves.turnAxisX = 1;
                      // The start axis is (0, 0, 1), so z has to be cleared to leave the pure x
                      // axis (1, 0, 0).
                      lessonMoves.turnAxisZ = 0;
                  },
                  [] { return Report(StoredTurn()); }, "回転移動 中心( 2, 1, 0) 軸( 1, 0, 0)  90°"},
        ReportRow{"turn_about_long_z_axis_names_it",
                  [] {
                      // The axis (0, 0, 2) has the direction of the start axis but another length,
                      // and that is enough for the line to name it.
                      lessonMoves.turnAxisZ = 2;
                      lessonMoves.turnAngle = -22.5f;
                  },
                  [] { return Report(StoredTurn()); },
                  "回転移動 中心( 0, 0, 0) 軸( 0, 0, 2) -22.5°"},
        ReportRow{"turn_about_tilted_axis",
                  [] {
                      // The z part stays 1, which gives the tilted axis (0, 0.5, 1) in the
                      // expected line.
                      lessonMoves.turnAxisY = .5f;
                      lessonMoves.turnCentreZ = -1.5f;
                  },
                  [] { return Report(StoredTurn()); },
                  "回転移動 中心( 0, 0,-1.5) 軸( 0, 0.5, 1)  90°"},
        ReportRow{"line_start_values", [] {}, [] { return Report(StoredLine()); },
                  "対称移動 直線( 0, 0)-( 1, 1)"},
        ReportRow{"line_x_equals_3",
                  [] {
                      lessonMoves.lineX1 = 3;
                      lessonMoves.lineY1 = -2;
                      lessonMoves.lineX2 = 3;
                      lessonMoves.lineY2 = .25f;
                  },
                  [] { return Report(StoredLine()); }, "対称移動 直線( 3,-2)-( 3, 0.25)"},
        ReportRow{"point_start_values", [] {}, [] { return Report(StoredPoint()); },
                  "点対称移動 中心( 0, 0, 0)"},
        ReportRow{"point_2_1_0",
                  [] {
                      lessonMoves.mirrorCentreX = 2;
                      lessonMoves.mirrorCentreY = 1;
                  },
                  [] { return Report(StoredPoint()); }, "点対称移動 中心( 2, 1, 0)"},
        ReportRow{"dilation_start_values", [] {}, [] { return Report(StoredDilation()); },
                  "拡大縮小 中心( 0, 0, 0) 倍率 2"},
        ReportRow{"dilation_minus_half",
                  [] {
                      lessonMoves.dilationCentreX = 2;
                      lessonMoves.dilationCentreY = 1;
                      lessonMoves.dilationFactor = -.5f;
                  },
                  [] { return Report(StoredDilation()); }, "拡大縮小 中心( 2, 1, 0) 倍率-0.5"},
        ReportRow{"dilation_by_a_third",
                  [] {
                      lessonMoves.dilationFactor = 1.0f / 3;
                      // Large but exactly representable in single precision, so the digits printed
                      // are those of the number itself.
                      lessonMoves.dilationCentreY = 1.5e8f;
                  },
                  [] { return Report(StoredDilation()); },
                  "拡大縮小 中心( 0, 150000000, 0) 倍率 0.3333"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
