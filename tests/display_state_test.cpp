/*
 * Dirties the display globals and checks that StartDisplayState resets them, then that
 * DiscsSelected follows the last SetDiscsSelected; its first check needs a process in which the
 * option is still on.
 */
#include "view/display_state.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayState, StartPutsEveryValueBack)
{
    gDim = 2;
    gProjDivX = gProjDivY = 7;
    gClearEach = gShowNames = kTrue;
    StartDisplayState();
    EXPECT_EQ(gDim, 3);
    EXPECT_EQ(gProjDivX, 2.5f);
    EXPECT_EQ(gProjDivY, 6.25f);
    EXPECT_EQ(gClearEach, kFalse);
    EXPECT_EQ(gShowNames, kFalse);
}

TEST(DisplayState, DiscsAreWhatTheOptionLastSet)
{
    EXPECT_TRUE(DiscsSelected()) << "drawn until an option says otherwise";
    SetDiscsSelected(false);
    EXPECT_FALSE(DiscsSelected());
    SetDiscsSelected(true);
    EXPECT_TRUE(DiscsSelected());
}

} // namespace
