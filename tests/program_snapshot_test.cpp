/*
 * Checks that a snapshot of the program's global state tells single changes apart and can bring
 * the old state back. Each row of the table changes one thing, such as a figure variable, a panel
 * line or a picture's pixels or drawing settings. The test body takes a snapshot, applies the row,
 * expects a different snapshot, restores the first and expects an equal one. The areas are created
 * first, since many rows draw on them.
 */
#include "program/program_snapshot.h"

#include "display/formula_panel.h"
#include "model/figure.h"
#include "support/test_env.h"
#include "view/display_state.h"
#include "widgets/picture_area.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct ChangeCase {
    const char* name;
    // More primitives than a snapshot keeps as a list, so the pictures are kept as pixels.
    bool longPicture;
    std::function<void(TestEnv&)> change;
};

// GoogleTest finds this by its argument type and prints the row's name in a failure instead of the
// object's bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// The negative-zero rows are the subtle ones: -0.0f == 0.0f holds in C++, so comparing the floats
// by == alone could not tell those two values apart.
const ChangeCase kChanges[] = {
    {"VertexToNegativeZero", false, [](TestEnv&) { gChouten[2].y = -0.0f; }},
    {"SavedVertexToNegativeZero", false, [](TestEnv&) { gChoutenSave[0].z = -0.0f; }},
    {"Vertex", false, [](TestEnv&) { gChouten[44].x = 1; }},
    {"Count", false, [](TestEnv&) { gChoutenCount = 1; }},
    {"Wire", false, [](TestEnv&) { gWire = u"AB"; }},
    {"SavedCount", false, [](TestEnv&) { gChoutenCountSave = 2; }},
    {"SavedWire", false, [](TestEnv&) { gWireSave = u"BA"; }},
    {"Dim", false, [](TestEnv&) { gDim = 2; }},
    {"Names", false, [](TestEnv&) { gShowNames = kTrue; }},
    {"ListRow", false, [](TestEnv&) { CurrentShownFigure().listRow = 3; }},
    {"Title", false, [](TestEnv&) { CurrentShownFigure().title = u"家"; }},
    {"PanelLine", false, [](TestEnv&) { PrintLine(QStringLiteral("平行移動")); }},
    {"CoodPixel", false, [](TestEnv& env) { env.cood->PSet(5, 5, qRgb(255, 0, 0)); }},
    {"CoodPosition", false, [](TestEnv& env) { env.cood->SetPosition(3, 4); }},
    {"CoodForeColour", false, [](TestEnv& env) { env.cood->SetForeColor(qRgb(1, 2, 3)); }},
    {"CoodFillColour", false, [](TestEnv& env) { env.cood->SetFillColor(qRgb(4, 5, 6)); }},
    {"CoodFillSolid", false, [](TestEnv& env) { env.cood->SetFillSolid(true); }},
    {"CoodLineStyle", false, [](TestEnv& env) { env.cood->SetLineStyle(2); }},
    {"ShikiPosition", false, [](TestEnv& env) { env.shiki->SetPosition(0, 30); }},
    {"LongCoodPixel", true, [](TestEnv& env) { env.cood->PSet(7, 9, qRgb(0, 255, 0)); }},
    {"LongCoodPosition", true, [](TestEnv& env) { env.cood->SetPosition(-2, 8); }},
    {"LongCoodForeColour", true, [](TestEnv& env) { env.cood->SetForeColor(qRgb(7, 8, 9)); }},
    {"LongCoodFillColour", true, [](TestEnv& env) { env.cood->SetFillColor(qRgb(9, 8, 7)); }},
    {"LongCoodFillSolid", true, [](TestEnv& env) { env.cood->SetFillSolid(true); }},
    {"LongCoodLineStyle", true, [](TestEnv& env) { env.cood->SetLineStyle(3); }},
};

class SnapshotNotices : public ::testing::TestWithParam<ChangeCase> {};

// A snapshot tells each change from the state before it, and restoring the state before puts
// back every part of it.
TEST_P(SnapshotNotices, EachChangeAndRestoresWhatWasBefore)
{
    TestEnv env;
    env.CreateAreas();
    // The 3000 points fill ten rows of 300 pixels in blue. The point (7, 9) of the LongCoodPixel
    // row is among them, at i = 9 * 300 + 7 = 2707, so green there is a change of colour.
    if (GetParam().longPicture)
        for (int i = 0; i < 3000; ++i) env.cood->PSet(i % 300, i / 300, qRgb(0, 0, 255));
    env.cood->SetPosition(1, 1);
    const ProgramSnapshot before = TakeSnapshot();
    // Two snapshots with nothing between them must be equal, or the inequality below would prove
    // nothing.
    EXPECT_TRUE(TakeSnapshot() == before);

    GetParam().change(env);
    EXPECT_FALSE(TakeSnapshot() == before);
    RestoreSnapshot(before);
    EXPECT_TRUE(TakeSnapshot() == before);
}

INSTANTIATE_TEST_SUITE_P(, SnapshotNotices, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
