#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Puts the handlers back as they were, whatever a test installed.
struct HandlerScope {
    MessageBoxHandler modal = SetMessageBoxHandler({});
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
