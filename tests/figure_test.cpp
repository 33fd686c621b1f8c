#include "model/figure.h"

#include "support/logic_env.h"

#include <gtest/gtest.h>

namespace {

TEST(Figure, CommitAndRevertCopyTheRightParts)
{
    LogicEnv env;
    SetFigure({{1, 2, 3}, {4, 5, 6}}, QStringLiteral("A-B"));
    gChouten[0] = {9, 9, 9};
    gChoutenCount = 1;
    gWire = QStringLiteral("A");
    RevertVertices();
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(gChoutenCount, 1);
    EXPECT_EQ(gWire, QStringLiteral("A"));
    RevertFigure();
    EXPECT_EQ(gChoutenCount, 2);
    EXPECT_EQ(gWire, QStringLiteral("A-B"));
    EXPECT_EQ(gChouten[1].z, 6);
}

TEST(Figure, VertexLettersRunPastZ)
{
    EXPECT_EQ(VertexLetter(0), QLatin1Char('A'));
    EXPECT_EQ(VertexLetter(25), QLatin1Char('Z'));
    EXPECT_EQ(VertexLetter(26), QLatin1Char('['));
    EXPECT_EQ(VertexLetter(27), QLatin1Char('\\'));
    EXPECT_EQ(VertexLetter(31), QLatin1Char('`'));
    EXPECT_EQ(VertexLetter(44), QLatin1Char('m'));
}

} // namespace
