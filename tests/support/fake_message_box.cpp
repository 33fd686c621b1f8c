#include "support/fake_message_box.h"

#include <gtest/gtest.h>

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    before_ = SetMessageBoxHandler([this](const MessageBoxRequest& r) { return Answer(r); });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxHandler(std::move(before_));
    EXPECT_TRUE(answers_.empty()) << "scripted answers left unused: " << answers_.size();
}

QStringList ScriptedMessageBoxes::Texts() const
{
    QStringList texts;
    for (const auto& b : boxes_) texts << b.text;
    return texts;
}

MsgAnswer ScriptedMessageBoxes::Answer(const MessageBoxRequest& request)
{
    boxes_.push_back(request);
    if (!answers_.empty()) {
        const MsgAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (request.buttons == MsgButtons::OK) return MsgAnswer::OK;
    ADD_FAILURE() << "message box without a scripted answer: " << request.text.toStdString();
    return MsgAnswer::Cancel;
}
