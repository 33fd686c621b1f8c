/*
 * Checks how a message box reaches the installed handler and how its answer gets back to the
 * caller. A modal handler returns the answer at once, while a question handler receives a callback
 * it may call later. ShowMessage must return an answer, so with a question handler or none it
 * gives the safe one of its button set; AskMessage passes the answer to its callback when it
 * comes. The handlers are global state, so the tests that use them begin with a HandlerScope.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Puts the handlers back as they were, whatever a test installed.
struct HandlerScope {
    // The initialiser does the work: it installs an empty handler and keeps the one handed back,
    // so a test starts without a modal handler.
    MessageBoxHandler modal = SetMessageBoxHandler({});
    // The tests' handlers capture local variables by reference and must not stay installed once
    // the test has returned.
    ~HandlerScope() { SetMessageBoxHandler(modal); }
};

} // namespace

TEST(MessageBox, AModalHandlerAnswersAtOnce)
{
    HandlerScope scope;
    std::vector<MessageBoxRequest> seen;
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        seen.push_back(r);
        return MsgAnswer::Yes;
    });
    EXPECT_EQ(ShowMessage(u"消しますか", u"確認", MsgButtons::YesNo, MsgIcon::Question),
              MsgAnswer::Yes);
    // Starts as Cancel, so Yes can only have come from the callback, which has run by the time
    // AskMessage returns.
    MsgAnswer asked = MsgAnswer::Cancel;
    AskMessage(u"x", {}, MsgButtons::YesNo, MsgIcon::None, [&](MsgAnswer a) { asked = a; });
    EXPECT_EQ(asked, MsgAnswer::Yes);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, u"確認");
    EXPECT_EQ(seen[1].title, kAppTitle) << "an empty title shows the application title";
}

TEST(MessageBox, AQuestionAnsweredLaterReachesItsCallerThen)
{
    HandlerScope scope;
    // The callbacks of the boxes still open: open[0] comes from AskMessage, open[1] from
    // ShowMessage.
    std::vector<Answered> open;
    SetQuestionHandler(
        [&](const MessageBoxRequest&, Answered answered) { open.push_back(std::move(answered)); });
    std::vector<MsgAnswer> answers;
    AskMessage(u"上書きしてもいいですか", u"確認", MsgButtons::YesNo, MsgIcon::Question,
               [&](MsgAnswer a) { answers.push_back(a); });
    EXPECT_TRUE(answers.empty()) << "nothing is answered before the box closes";
    // A caller that cannot wait counts the box as closed unanswered; its late answer is harmless.
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::YesNo), MsgAnswer::No);
    ASSERT_EQ(open.size(), 2u);
    open[0](MsgAnswer::Yes);
    // Answers the box whose ShowMessage has already returned No; answers must still hold the
    // single Yes from open[0].
    open[1](MsgAnswer::Yes);
    EXPECT_EQ(answers, std::vector<MsgAnswer>{MsgAnswer::Yes});
}

TEST(MessageBox, WithoutAHandlerTheBoxCountsAsClosedUnanswered)
{
    HandlerScope scope;
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::OK), MsgAnswer::OK);
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::RetryCancel), MsgAnswer::Cancel);
}

TEST(MessageBox, EveryHandlerSeesTheWholeRequest)
{
    HandlerScope scope;
    std::vector<MessageBoxRequest> seen;
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        seen.push_back(r);
        // Differs from the safe answer of RetryCancel, which is Cancel, so the result shows that
        // the handler's own answer came through.
        return MsgAnswer::Retry;
    });
    EXPECT_EQ(ShowMessage(u"書き込めません", u"警告", MsgButtons::RetryCancel, MsgIcon::Stop),
              MsgAnswer::Retry);
    SetQuestionHandler([&](const MessageBoxRequest& r, Answered) { seen.push_back(r); });
    AskMessage(u"上書きしますか", {}, MsgButtons::YesNoCancel, MsgIcon::Exclamation, {});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, u"書き込めません");
    EXPECT_EQ(seen[0].title, u"警告");
    EXPECT_EQ(seen[0].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(seen[0].icon, MsgIcon::Stop);
    EXPECT_EQ(seen[1].text, u"上書きしますか");
    EXPECT_EQ(seen[1].title, kAppTitle);
    EXPECT_EQ(seen[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(seen[1].icon, MsgIcon::Exclamation);
}

TEST(MessageBox, ANewHandlerReplacesTheOtherKindAndHandsBackItsOwnKind)
{
    HandlerScope scope;
    int modalAsked = 0, questionAsked = 0;
    const MessageBoxHandler modal = [&](const MessageBoxRequest&) {
        ++modalAsked;
        return MsgAnswer::Yes;
    };
    const QuestionHandler question = [&](const MessageBoxRequest&, Answered) { ++questionAsked; };
    SetMessageBoxHandler(modal);
    // The modal handler installed just before is not handed back here, as it is of the other kind.
    EXPECT_FALSE(SetQuestionHandler(question)) << "no question handler was installed before";
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(modalAsked, 0) << "the question handler took over from the modal one";
    EXPECT_EQ(questionAsked, 1);
    const QuestionHandler before = SetQuestionHandler({});
    // Calling an empty std::function throws, so the test stops here if nothing was handed back.
    ASSERT_TRUE(before);
    before(MessageBoxRequest{}, {});
    EXPECT_EQ(questionAsked, 2) << "the handler handed back is the one installed before";
    EXPECT_EQ(ShowMessage(u"x", {}, MsgButtons::YesNo), MsgAnswer::No);
    // One count comes from the first ShowMessage and one from the direct call of before; the last
    // ShowMessage adds none.
    EXPECT_EQ(modalAsked + questionAsked, 2) << "an empty handler leaves none";
}

TEST(MessageBox, AnUnansweredBoxGivesTheSafeButtonOfItsSet)
{
    EXPECT_EQ(SafeAnswer(MsgButtons::OK), MsgAnswer::OK);
    EXPECT_EQ(SafeAnswer(MsgButtons::OKCancel), MsgAnswer::Cancel);
    EXPECT_EQ(SafeAnswer(MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(SafeAnswer(MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(SafeAnswer(MsgButtons::RetryCancel), MsgAnswer::Cancel);
}
