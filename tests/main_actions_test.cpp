#include "ui/main/main_actions.h"

#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    QKeyCombination key;
    const char* dialog; // object name of the dialog it opens, or nullptr for the quit question
};
const KeyCase kKeys[] = {
    {"F1_help", Qt::Key_F1, "frmHelp"},
    {"CtrlO_load", Qt::CTRL | Qt::Key_O, "frmLoad"},
    {"CtrlS_save", Qt::CTRL | Qt::Key_S, "frmSave"},
    {"CtrlQ_quit", Qt::CTRL | Qt::Key_Q, nullptr},
};

class MainShortcuts : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MainShortcuts, TheKeyDoesWhatItsButtonDoesButNotDuringADrawing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    const KeyCase& c = GetParam();
    ScriptedMessageBoxes boxes;
    if (!c.dialog) boxes.Then(MsgAnswer::No);
    QStringList opened;
    SetModalDriver([&](QDialog& d) { opened << d.objectName(); });
    {
        DrawingInProgress busy;
        w.findChild<QAction*>(QString::fromLatin1(MainActionTable()[0].name))->trigger();
        for (const MainActionRow& row : MainActionTable())
            if (row.place == ActionPlace::KeysOnly)
                w.findChild<QAction*>(QString::fromLatin1(row.name))->trigger();
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.Boxes().empty());
    QTest::keyClick(&w, c.key.key(), c.key.keyboardModifiers());
    if (c.dialog) {
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.dialog)});
    } else {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("終了してもいいですか"));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, MainShortcuts, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainActions, NoActionFiresWhileADialogIsOpen)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QStringList opened;
    // The save dialog of the picture is shown without modality under the test seam: the
    // program's own count of open dialogs is what holds the actions back.
    SetModalDriver([&](QDialog& d) {
        opened << d.objectName();
        if (opened.size() == 1) w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
        d.reject();
    });
    w.findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("dlgExport")});
}

TEST(MainActions, NoActionFiresWhileAModalBoxIsUp)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QStringList opened;
    SetModalDriver([&](QDialog& d) { opened << d.objectName(); });
    QDialog box;
    box.setModal(true);
    box.show();
    w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    box.hide();
    EXPECT_TRUE(opened.isEmpty());
    w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmHelp")});
}

TEST(MainActions, TheContextMenuHoldsCopyAndSave)
{
    TestEnv env(true);
    frmMain w;
    QStringList texts;
    for (QAction* a : w.Actions().ContextMenu()->actions()) texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("図をコピー")));
    EXPECT_TRUE(texts.contains(QStringLiteral("図を保存…")));
    EXPECT_EQ(w.Actions().Find("actExport")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(w.Actions().Find("actCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
}

TEST(MainActions, EveryButtonAndPictureHasAJapaneseTooltip)
{
    TestEnv env(true);
    frmMain w;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString kind = QString::fromLatin1(c->metaObject()->className());
        if (!c->objectName().startsWith(QLatin1String("cmd")) &&
            !c->objectName().startsWith(QLatin1String("img")) &&
            !c->objectName().startsWith(QLatin1String("Image")))
            continue;
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_FALSE(c->toolTip().isEmpty());
        EXPECT_GT(c->toolTip().at(0).unicode(), 0x3000);
    }
    EXPECT_TRUE(Child<QWidget>(w, "cmdHelp")->toolTip().endsWith(QStringLiteral("（F1）")));
    EXPECT_TRUE(Child<QWidget>(w, "imgEnd")->toolTip().endsWith(QStringLiteral("（Ctrl+Q）")));
    EXPECT_TRUE(Child<QWidget>(w, "pctCood")->toolTip().contains(QStringLiteral("右クリック")));
}

} // namespace
