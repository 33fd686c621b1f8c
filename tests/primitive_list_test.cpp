/*
 * Checks the list that stores drawing primitives in order, in chunks of kChunkSize, and refuses
 * one equal to its last. LineTo makes lines that differ only in the x of their end, so a list can
 * be read back through Ends as plain numbers and compared with the order of the appends. The cases
 * cover the compared fields, repeats, chunk borders and copies that go on separately.
 */
#include "raster/primitive_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

DrawPrimitive LineTo(int x)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Line;
    p.colour = MakeRgb(0, 0, 0);
    p.b = {x, 10};
    return p;
}

std::vector<int> Ends(const PrimitiveList& list)
{
    std::vector<int> ends;
    list.ForEach([&](const DrawPrimitive& p) { ends.push_back(p.b.x); });
    return ends;
}

// A row changes a single field of LineTo(10). The new value must differ from the one LineTo leaves
// there, or the row fails.
struct Changed {
    const char* name;
    std::function<void(DrawPrimitive&)> change;
};

// Any one field makes another drawing: none of them is left out of the comparison.
const Changed kChanged[] = {
    {"kind", [](DrawPrimitive& p) { p.kind = DrawPrimitive::Kind::Disc; }},
    {"line_style", [](DrawPrimitive& p) { p.lineStyle = LineStyle::DashDotDot; }},
    {"filled", [](DrawPrimitive& p) { p.filled = true; }},
    {"colour", [](DrawPrimitive& p) { p.colour = MakeRgb(255, 0, 0); }},
    {"fill", [](DrawPrimitive& p) { p.fill = MakeRgb(0, 128, 128); }},
    {"first_point", [](DrawPrimitive& p) { p.a.y = 1; }},
    {"second_point", [](DrawPrimitive& p) { p.b.x = 11; }},
    {"text", [](DrawPrimitive& p) { p.text = std::u16string(1, u'ｘ'); }},
    {"font_face", [](DrawPrimitive& p) { p.font.face = FontFace::Mincho; }},
    {"font_size", [](DrawPrimitive& p) { p.font.pixelSize = 30; }},
};

class PrimitiveField : public ::testing::TestWithParam<Changed> {};

TEST_P(PrimitiveField, MakesAnotherPrimitiveThatIsStored)
{
    DrawPrimitive changed = LineTo(10);
    GetParam().change(changed);
    // Were the field missing from the comparison, the two would be equal here and the second
    // Append below would refuse the changed one.
    EXPECT_NE(changed, LineTo(10));
    PrimitiveList list;
    EXPECT_TRUE(list.Append(LineTo(10)));
    EXPECT_TRUE(list.Append(changed));
    EXPECT_EQ(list.Count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, PrimitiveField, ::testing::ValuesIn(kChanged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveList, APrimitiveEqualToTheLastIsNotStoredAgain)
{
    PrimitiveList list;
    EXPECT_TRUE(list.Append(LineTo(1)));
    EXPECT_FALSE(list.Append(LineTo(1)));
    EXPECT_TRUE(list.Append(LineTo(2)));
    // Only the one just before counts: an older equal one is drawn again.
    EXPECT_TRUE(list.Append(LineTo(1)));
    EXPECT_EQ(Ends(list), (std::vector<int>{1, 2, 1}));
}

TEST(PrimitiveList, KeepsItsOrderAcrossFullChunksAndComparesWithTheLastOfThem)
{
    PrimitiveList list;
    const int n = static_cast<int>(PrimitiveList::kChunkSize) * 2 + 3;
    for (int i = 0; i < n; ++i) list.Append(LineTo(i));
    EXPECT_EQ(list.Count(), static_cast<std::size_t>(n));
    // The last of a sealed chunk is still the one a new primitive is compared with.
    PrimitiveList sealed;
    for (int i = 0; i < static_cast<int>(PrimitiveList::kChunkSize); ++i) sealed.Append(LineTo(i));
    // The appended lines are numbered from 0, so the last one ends at kChunkSize - 1 and this is
    // its repeat.
    EXPECT_FALSE(sealed.Append(LineTo(static_cast<int>(PrimitiveList::kChunkSize) - 1)));
    const std::vector<int> ends = Ends(list);
    ASSERT_EQ(ends.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) EXPECT_EQ(ends[i], i);
}

TEST(PrimitiveList, ACopyKeepsWhatItHadWhileBothGoOn)
{
    PrimitiveList a;
    for (int i = 0; i < static_cast<int>(PrimitiveList::kChunkSize) + 2; ++i) a.Append(LineTo(i));
    // The copy is made with one full chunk and two lines more, so a later append to either list
    // must not show in the other.
    PrimitiveList b = a;
    a.Append(LineTo(-1));
    b.Append(LineTo(-2));
    EXPECT_EQ(Ends(a).back(), -1);
    EXPECT_EQ(Ends(b).back(), -2);
    EXPECT_EQ(a.Count(), b.Count());
    a.Clear();
    EXPECT_EQ(a.Count(), 0u);
    // The copy had kChunkSize + 2 lines and got one of its own; clearing the other list takes none
    // of them away.
    EXPECT_EQ(b.Count(), PrimitiveList::kChunkSize + 3);
}

} // namespace
