#include "number/number_text.h"
#include "text/string_ops.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

// A desktop sets the C library's locale from the user's settings; the number text and the
// reading of numbers keep the point in a locale that writes "2,5".
TEST(NumberTextLocale, AFrenchOrGermanDesktopStillWritesAndReadsThePoint)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string make =
        "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "localedef and the locales' sources are needed";
    ASSERT_EQ(setenv("LOCPATH", folder.c_str(), 1), 0);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

    EXPECT_EQ(ToUtf8(NumberText(2.5f)), " 2.5");
    EXPECT_EQ(ToUtf8(NumberText(-0.25f)), "-.25");
    EXPECT_EQ(ToUtf8(NumberText(1.5e8f)), " 1.5E+08");
    EXPECT_EQ(ToUtf8(SchoolNumberText(0.5f)), "0.5");
    EXPECT_EQ(ToUtf8(SchoolXYZ(1.25f, -2, 0)), "(1.25, -2, 0)");
    EXPECT_DOUBLE_EQ(ReadNumber(u"2.5"), 2.5);
    EXPECT_DOUBLE_EQ(ReadNumber(u"－２．５"), -2.5);
    float v = 0;
    EXPECT_TRUE(ParseCoordinate(u" .75", v));
    EXPECT_EQ(v, 0.75f);

    std::setlocale(LC_ALL, before.c_str());
    unsetenv("LOCPATH");
}
