/*
 * Checks that a form built from tables of rows gets the controls, handlers and keys the tables
 * describe. TableForm builds itself in its constructor: AddControls makes the widgets and fills
 * the box pointers, then SetKeys ties Enter and Esc to them. The handlers append to ran, from
 * which the tests read what ran and in which order. kRows repeats the control table as expected
 * values, so a change to one needs the same change in the other. The zoom is global, so the
 * fixture sets it back to 100 after each test.
 */
#include "ui/dialogs/modal_form.h"

#include "support/test_env.h"
#include "support/widgets.h"
#include "widgets/choice_list.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form with one row of every kind, counting what its handlers see.
class TableForm : public ModalForm {
public:
    TableForm() : ModalForm("TableForm", QStringLiteral("表の窓"), QRect(0, 0, 4500, 3000), nullptr)
    {
        using Row = FormRow<TableForm>;
        // clang-format off
        static const Row rows[] = {
            Row::Label("lblName", "名前", {120, 120, 735, 255}),
            Row::Box("txtName", "1", {120, 360, 1335, 405}, "名前の欄", &TableForm::txtName),
            Row::CentredLabel("lblCount", "回数", {120, 840, 615, 255}),
            Row::Box("txtCount", "", {120, 1080, 1335, 405}, "回数の欄", &TableForm::txtCount),
            Row::Label("lblShown", "", {1560, 120, 495, 255}, "選んだもの"),
            Row::Button("cmdGo", "実行", {2880, 120, 1335, 495}, &TableForm::cmdGo_Click),
            Row::Option("optA", "Ａ", {2880, 720, 1335, 375}, &TableForm::optA_Click),
            Row::Option("optB", "Ｂ", {2880, 1200, 1335, 375}, &TableForm::optB_Click),
            Row::List("lstItems", "項目の一覧", {120, 1560, 1335, 1215}, &TableForm::lstItems_Click),
        };
        // Each row gives a control, where Enter moves the focus, where Esc moves it, and
        // optionally a handler that Enter runs before moving. A null target leaves the key without
        // a move.
        static const FormKeys<TableForm> keys[] = {
            {"txtName", "txtCount", "cmdGo"},
            {"txtCount", "cmdGo", nullptr, &TableForm::Store},
        };
        // clang-format on
        AddControls<TableForm>(*this, rows);
        // The key rows refer to controls by name, so the controls are made first.
        SetKeys<TableForm>(*this, keys);
    }

    using ModalForm::Control;
    using ModalForm::SetTabOrder;

    void cmdGo_Click() { ran << "cmdGo"; }
    void optA_Click() { ran << "optA"; }
    void optB_Click() { ran << "optB"; }
    void lstItems_Click() { ran << "lstItems"; }
    // Where the focus is while Enter's handler runs.
    void Store() { ran << QStringLiteral("Store in ") + focusWidget()->objectName(); }

    // Filled through the member pointers in the Box rows, so both are set once the constructor has
    // finished.
    QLineEdit* txtName = nullptr;
    QLineEdit* txtCount = nullptr;
    QStringList ran;

protected:
    // Hiding makes a close visible to a test, which can then check isVisible().
    void CloseAsCancel() override { hide(); }
};

struct ControlRow {
    const char* name;
    const char* kind; // the class the row makes
    QRect twips;
    const char* text;
    // The accessible name: the row's own if it gives one, as "選んだもの" for the empty lblShown,
    // otherwise the control's text, as "実行" for cmdGo.
    const char* spoken;
    Qt::Alignment alignment; // labels only
};

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// clang-format off
const ControlRow kRows[] = {
    {"lblName", "QLabel", {120, 120, 735, 255}, "名前", "名前", kLeft},
    {"txtName", "QLineEdit", {120, 360, 1335, 405}, "1", "名前の欄", {}},
    {"lblCount", "QLabel", {120, 840, 615, 255}, "回数", "回数", kCentred},
    {"txtCount", "QLineEdit", {120, 1080, 1335, 405}, "", "回数の欄", {}},
    {"lblShown", "QLabel", {1560, 120, 495, 255}, "", "選んだもの", kLeft},
    {"cmdGo", "QPushButton", {2880, 120, 1335, 495}, "実行", "実行", {}},
    {"optA", "QRadioButton", {2880, 720, 1335, 375}, "Ａ", "Ａ", {}},
    {"optB", "QRadioButton", {2880, 1200, 1335, 375}, "Ｂ", "Ｂ", {}},
    {"lstItems", "QListWidget", {120, 1560, 1335, 1215}, "", "項目の一覧", {}},
};
// clang-format on

QString TextOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    // QAbstractButton is the base of both push buttons and radio buttons, so one cast serves cmdGo
    // and the two options.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    // A list has no text of its own, which matches the empty text in its row of kRows.
    return QString();
}

class FormTable : public ::testing::Test {
protected:
    void TearDown() override { SetTwipsZoom(100); }
    TestEnv env;
};

TEST_F(FormTable, EachRowMakesItsControlWhereItsTwipsPutItAtEveryZoom)
{
    TableForm form;
    // The same form goes through both zooms, so the second pass checks that controls already laid
    // out are moved and resized.
    for (int zoom : {100, 200}) {
        SetTwipsZoom(zoom);
        ApplyZoom(&form);
        // The divisor is 15 twips to a pixel times the 100 of the percentage: the form is 300 by
        // 200 at zoom 100 and 600 by 400 at 200.
        EXPECT_EQ(form.size(), QSize(4500 * zoom / 1500, 3000 * zoom / 1500));
        for (const ControlRow& r : kRows) {
            SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(zoom));
            QWidget* c = Child<QWidget>(form, r.name);
            ASSERT_NE(c, nullptr);
            // inherits() also accepts a subclass, so a row may make a class derived from the one
            // named.
            EXPECT_TRUE(c->inherits(r.kind));
            EXPECT_EQ(c->parentWidget(), &form);
            const QRect& t = r.twips;
            EXPECT_EQ(c->geometry(),
                      QRect(TwipsAtZoom(t.x(), zoom), TwipsAtZoom(t.y(), zoom),
                            TwipsAtZoom(t.width(), zoom), TwipsAtZoom(t.height(), zoom)));
            EXPECT_EQ(TextOf(c), QString::fromUtf8(r.text));
            EXPECT_EQ(c->accessibleName(), QString::fromUtf8(r.spoken));
            // Only labels are compared; the empty alignment in the other rows is not read.
            if (auto* l = qobject_cast<QLabel*>(c)) { EXPECT_EQ(l->alignment(), r.alignment); }
        }
    }
    // The rows are made in the table's order, and the boxes kept where the rows say.
    QStringList order;
    // Direct children only, as a list widget has inner widgets of its own that would spoil the
    // comparison. Qt keeps children in the order they were added, which here is the order of the
    // rows.
    for (QWidget* c : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        order << c->objectName();
    QStringList names;
    for (const ControlRow& r : kRows) names << QString::fromLatin1(r.name);
    EXPECT_EQ(order, names);
    EXPECT_EQ(form.txtName, Child<QLineEdit>(form, "txtName"));
    EXPECT_EQ(form.txtCount, Child<QLineEdit>(form, "txtCount"));
    EXPECT_EQ(form.Control("cmdGo"), Child<QWidget>(form, "cmdGo"));
    EXPECT_EQ(form.Control("nothing"), nullptr);
}

TEST_F(FormTable, TheHandlersRunOnAClickAChoiceAndAListsChoice)
{
    TableForm form;
    ShowActive(form);
    Click(form, "cmdGo");
    Child<QRadioButton>(form, "optB")->click();
    Child<QRadioButton>(form, "optA")->click();
    auto* list = Child<QListWidget>(form, "lstItems");
    list->addItems({"一", "二"});
    // Compared after addItems, so this also shows that filling the list does not run its handler.
    EXPECT_EQ(form.ran, (QStringList{"cmdGo", "optB", "optA"}));
    const QRect second = list->visualItemRect(list->item(1));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(form.ran.last(), QStringLiteral("lstItems"));
    // Leaving an option runs nothing.
    form.ran.clear();
    // optA is checked at this point, so choosing optB also unchecks it; a handler tied to every
    // toggle would add "optA" as well.
    Child<QRadioButton>(form, "optB")->click();
    EXPECT_EQ(form.ran, QStringList{"optB"});
}

TEST_F(FormTable, TheKeysSelectMoveOnAndRunTheEnterHandlerFirst)
{
    TableForm form;
    ShowActive(form);
    form.txtName->setFocus();
    QApplication::processEvents();
    // Taking the focus selects the whole content, so typing replaces the old value.
    EXPECT_EQ(form.txtName->selectedText(), QStringLiteral("1"));
    QTest::keyClick(form.txtName, Qt::Key_Escape);
    EXPECT_TRUE(Child<QWidget>(form, "cmdGo")->hasFocus());
    form.txtName->setFocus();
    QTest::keyClick(form.txtName, Qt::Key_Return);
    EXPECT_TRUE(form.txtCount->hasFocus());
    // The row of txtName has no Enter handler, so Enter only moves the focus.
    EXPECT_TRUE(form.ran.isEmpty());
    form.txtCount->setText(QStringLiteral("3"));
    QTest::keyClick(form.txtCount, Qt::Key_Escape);
    EXPECT_TRUE(form.txtCount->hasFocus()); // no Esc row: the form swallows the key
    QTest::keyClick(form.txtCount, Qt::Key_Return);
    // Store records the focused control. Finding txtCount there and the focus on cmdGo afterwards
    // proves that the handler ran before the move.
    EXPECT_EQ(form.ran, QStringList{"Store in txtCount"});
    EXPECT_TRUE(Child<QWidget>(form, "cmdGo")->hasFocus());
    // CloseAsCancel would have hidden the form, so none of the Enter and Esc presses has closed
    // it.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormTable, TheTabOrderFollowsTheNames)
{
    TableForm form;
    // Differs on purpose from the order in which the rows make the controls, so the default tab
    // order cannot pass for it.
    static const char* const order[] = {"txtCount", "optA", "cmdGo", "txtName", "lstItems"};
    form.SetTabOrder(order);
    ExpectTabOrder(form, {"txtCount", "optA", "cmdGo", "txtName", "lstItems"});
}

} // namespace
