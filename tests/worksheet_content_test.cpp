/*
 * Checks how a worksheet's content is built from two figures and how a figure file's path becomes
 * its title.
 */
#include "text/string_ops.h"
#include "view/worksheet.h"

#include <gtest/gtest.h>

TEST(WorksheetContent, ARowForEveryVertexEitherFigureHas)
{
    Figure read, now;
    read.count = 2;
    // -2.384186e-07 must be written as 0, and 0.9999999 below as 1.
    read.vertices[0] = {1, -2.384186e-07f, 0};
    read.vertices[1] = {0.9999999f, 2.5f, -0.25f};
    now.count = 3;
    now.vertices[0] = {2, 0, 0};
    now.vertices[1] = {3, 4, 5};
    now.vertices[2] = {-1, 0.5f, 0};
    const Worksheet w = MakeWorksheet(u"旗", {u"平行移動( 1, 0, 0) ×1"}, read, now);
    EXPECT_EQ(ToUtf8(w.title), "旗");
    ASSERT_EQ(w.rows.size(), 1u);
    ASSERT_EQ(w.vertices.size(), 3u);
    EXPECT_EQ(ToUtf8(w.vertices[0].letter), "A");
    EXPECT_EQ(ToUtf8(w.vertices[0].asRead), "(1, 0, 0)");
    EXPECT_EQ(ToUtf8(w.vertices[1].asRead), "(1, 2.5, -0.25)");
    EXPECT_EQ(ToUtf8(w.vertices[1].now), "(3, 4, 5)");
    EXPECT_EQ(ToUtf8(w.vertices[2].letter), "C");
    EXPECT_TRUE(w.vertices[2].asRead.empty());
    EXPECT_EQ(ToUtf8(w.vertices[2].now), "(-1, 0.5, 0)");
    // With the figures swapped the third vertex is on the read side only, so its now text is
    // empty.
    EXPECT_EQ(MakeWorksheet(u"x", {}, now, read).vertices[2].now, u"");
}

TEST(WorksheetContent, AFileIsTitledByItsBaseName)
{
    EXPECT_EQ(FigureFileTitle(u"/home/u/図形/家.usd"), u"家");
    EXPECT_EQ(FigureFileTitle(u"家.v2.usd"), u"家.v2");
    // The dot in a folder name does not start an extension.
    EXPECT_EQ(FigureFileTitle(u"/a.b/noext"), u"noext");
    EXPECT_EQ(FigureFileTitle(u"/a/.usd"), u"");
}
