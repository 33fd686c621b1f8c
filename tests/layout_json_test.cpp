// The layouts' JSON the page is built with, read back by Qt's JSON reader: every window and
// control as the core's tables hold them.
#include "layout/layout_json.h"

#include "layout/window_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QString Q16(const std::u16string& s) { return QString::fromStdU16String(s); }

TEST(LayoutJson, HoldsEveryWindowAndControlAsTheTablesDo)
{
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(WindowLayoutsJson()), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray windows = doc.array();
    // A fatal check, because the loop below uses one index for both the JSON array and the table;
    // with unequal sizes it could read past the table's end. The key and control counts are fatal
    // for the same reason.
    ASSERT_EQ(windows.size(), static_cast<qsizetype>(WindowLayouts().size()));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // Windows are matched by position, not by name, so the JSON has to keep the order of the
        // tables. Keys and controls are matched in the same way.
        const WindowLayout& w = *WindowLayouts()[static_cast<std::size_t>(i)];
        const QJsonObject o = windows[i].toObject();
        SCOPED_TRACE(w.name);
        EXPECT_EQ(o["name"].toString().toStdString(), w.name);
        EXPECT_EQ(o["title"].toString(), Q16(w.title));
        EXPECT_EQ(o["twips"]["width"].toInt(), w.twips.width);
        EXPECT_EQ(o["twips"]["top"].toInt(), w.twips.top);
        EXPECT_EQ(o["firstFocus"].toString().toStdString(), w.firstFocus);
        // For the tab order the number of entries is compared, not the names in it.
        EXPECT_EQ(o["tabOrder"].toArray().size(), static_cast<qsizetype>(w.tabOrder.size()));
        const QJsonArray keys = o["keys"].toArray();
        ASSERT_EQ(keys.size(), static_cast<qsizetype>(w.keys.size()));
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const KeyRow& row = w.keys[static_cast<std::size_t>(k)];
            // Qt reads a member that is absent as an empty string, and likewise as 0 or false for
            // numbers and flags. An absent member therefore equals a table value that is empty, 0
            // or false.
            EXPECT_EQ(keys[k]["enter"].toString().toStdString(), row.enter);
            EXPECT_EQ(keys[k]["enterWhenEmpty"].toString().toStdString(), row.enterWhenEmpty);
            EXPECT_EQ(keys[k]["selectsAll"].toBool(), row.selectsAll);
        }
        const QJsonArray controls = o["controls"].toArray();
        ASSERT_EQ(controls.size(), static_cast<qsizetype>(w.controls.size()));
        for (qsizetype c = 0; c < controls.size(); ++c) {
            const LayoutRow& r = w.controls[static_cast<std::size_t>(c)];
            const QJsonObject j = controls[c].toObject();
            EXPECT_EQ(j["name"].toString().toStdString(), r.name);
            EXPECT_EQ(j["caption"].toString(), Q16(r.caption));
            // The spoken text is not a plain field of the row: SpokenText works it out from the
            // window and the control together, and the JSON carries the finished result.
            EXPECT_EQ(j["spoken"].toString(), Q16(SpokenText(w, r)));
            EXPECT_EQ(j["twips"]["left"].toInt(), r.twips.left);
            EXPECT_EQ(j["twips"]["height"].toInt(), r.twips.height);
            EXPECT_EQ(j["group"].toString().toStdString(), r.group);
            EXPECT_EQ(j["background"].toInt(), r.background);
            EXPECT_EQ(j["startChecked"].toBool(), r.startChecked);
            EXPECT_EQ(j["startDisabled"].toBool(), r.startDisabled);
            EXPECT_EQ(j["scaled"].toBool(), r.scaled);
        }
    }
    // A kind by its name, as the page's form builder knows them.
    EXPECT_EQ(windows[0]["controls"][0]["kind"].toString(), QStringLiteral("CentredClickLabel"));
}

} // namespace
