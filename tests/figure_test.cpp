#include "model/figure.h"

#include "support/core_env.h"

#include <gtest/gtest.h>

namespace {

TEST(Figure, CommitAndRevertCopyTheRightParts)
{
    CoreEnv env;
    SetFigure({{1, 2, 3}, {4, 5, 6}}, "A-B");
    gChouten[0] = {9, 9, 9};
    gChoutenCount = 1;
    gWire = std::u16string(u"A");
    RevertVertices();
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(gChoutenCount, 1);
    EXPECT_EQ(gWire, std::u16string(u"A"));
    RevertFigure();
    EXPECT_EQ(gChoutenCount, 2);
    EXPECT_EQ(gWire, std::u16string(u"A-B"));
    EXPECT_EQ(gChouten[1].z, 6);
}

TEST(Figure, VertexLettersRunPastZ)
{
    EXPECT_EQ(VertexLetter(0), u'A');
    EXPECT_EQ(VertexLetter(25), u'Z');
    EXPECT_EQ(VertexLetter(26), u'[');
    EXPECT_EQ(VertexLetter(27), u'\\');
    EXPECT_EQ(VertexLetter(31), u'`');
    EXPECT_EQ(VertexLetter(44), u'm');
}

} // namespace
