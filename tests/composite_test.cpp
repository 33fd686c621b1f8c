#include "geometry/composite.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "support/fake_message_box.h"
#include "support/logic_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class CompositeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFigure({{1, 0, 0}}, "A");
        gRotateAngle = 90;
    }

    LogicEnv env;
    std::vector<Zahyo> drawn;
    // Stands in for the main window's drawing: records where the first vertex is at each pass.
    std::function<void()> drawPass = [this] { drawn.push_back(gChouten[0]); };
};

void ExpectNear(const Zahyo& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
}

TEST_F(CompositeTest, TRFourTimesDrawsEachPass)
{
    gCmd = "TR";
    gNrepeat = 4;
    RunComposite(drawPass);
    ASSERT_EQ(drawn.size(), 4u);
    ExpectNear(drawn[0], 0, 2);
    ExpectNear(drawn[1], -2, 1);
    ExpectNear(drawn[2], -1, -1);
    ExpectNear(drawn[3], 1, 0);
    EXPECT_EQ(CompositeSummaryLines(gCmd),
              (QStringList{QStringLiteral("平行移動( 1, 0, 0)"), QStringLiteral("回転移動( 0, 0, 1)  90°")}));
}

TEST_F(CompositeTest, TheOrderOfLettersIsTheOrderOfSteps)
{
    gCmd = "RT";
    gNrepeat = 1;
    RunComposite(drawPass);
    ASSERT_EQ(drawn.size(), 1u);
    ExpectNear(drawn[0], 1, 1);
}

TEST_F(CompositeTest, LowerCaseRunsWithoutSummaryAndOtherCharactersAreSkipped)
{
    gCmd = "t, r";
    gNrepeat = 4;
    RunComposite(drawPass);
    EXPECT_EQ(drawn.size(), 4u);
    ExpectNear(gChouten[0], 1, 0);
    EXPECT_TRUE(CompositeSummaryLines(gCmd).isEmpty());
    EXPECT_EQ(CompositeSummaryLines("ISRTTS"),
              (QStringList{QStringLiteral("平行移動( 1, 0, 0)"), QStringLiteral("回転移動( 0, 0, 1)  90°"),
                           QStringLiteral("拡大縮小( .8, .8, .8)"), QStringLiteral("対称移動( 1, 0, 0)")}));
}

TEST_F(CompositeTest, ARefusedLastStepLeavesThePassUndrawn)
{
    ScriptedMessageBoxes boxes;
    gIdouX = 0;
    gCmd = "T";
    gNrepeat = 3;
    RunComposite(drawPass);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(boxes.Texts().size(), 3);
    EXPECT_EQ(CompositeSummaryLines(gCmd), QStringList{QStringLiteral("平行移動( 0, 0, 0)")});

    boxes.Clear();
    gCmd = "TT";
    RunComposite(drawPass);
    EXPECT_EQ(boxes.Texts().size(), 6);
}

TEST_F(CompositeTest, ScalingOfOneAfterOrBeforeATranslation)
{
    ScriptedMessageBoxes boxes;
    gScaleX = gScaleY = gScaleZ = 1;
    gCmd = "TS";
    gNrepeat = 2;
    RunComposite(drawPass);
    EXPECT_TRUE(drawn.empty());
    ExpectNear(gChouten[0], 3, 0);
    EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral("拡大率が x=1,y=1,z=1 です。")));

    gCmd = "ST";
    RunComposite(drawPass);
    ASSERT_EQ(drawn.size(), 2u);
    ExpectNear(drawn[1], 5, 0);
}

TEST_F(CompositeTest, NothingHappensWithoutLettersOrPasses)
{
    gCmd = "";
    gNrepeat = 5;
    RunComposite(drawPass);
    gCmd = "T";
    gNrepeat = 0;
    RunComposite(drawPass);
    gNrepeat = -3;
    RunComposite(drawPass);
    EXPECT_TRUE(drawn.empty());
    ExpectNear(gChouten[0], 1, 0);
    EXPECT_TRUE(CompositeSummaryLines("").isEmpty());
}

TEST_F(CompositeTest, AZeroReflectionAxisIsRefusedEachPass)
{
    ScriptedMessageBoxes boxes;
    gTaishoX = gTaishoY = gTaishoZ = 0;
    gCmd = "I";
    gNrepeat = 2;
    RunComposite(drawPass);
    EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral("軸ベクトルが不正です。")));
    EXPECT_TRUE(drawn.empty());
}

} // namespace
