#include "widgets/option_group.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each parent holds one group; a group with nothing chosen leaves every option a Tab stop, and
// a check box among the options is no option.
TEST(OptionGroup, OnlyTheChosenOptionOfAGroupIsATabStop)
{
    QWidget window;
    QWidget chosenGroup(&window), emptyGroup(&window);
    QRadioButton a(&chosenGroup), b(&chosenGroup), c(&emptyGroup), d(&emptyGroup);
    QCheckBox box(&chosenGroup);
    b.setChecked(true);
    TabToChosenOptions(&window);
    EXPECT_EQ(a.focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(c.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(d.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    a.setChecked(true);
    TabToChosenOptions(&window);
    EXPECT_EQ(a.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(b.focusPolicy(), Qt::ClickFocus);
}

} // namespace
