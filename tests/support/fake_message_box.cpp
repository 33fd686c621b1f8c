/*
 * Puts itself in as the message box handler for its lifetime, so nested instances must end in
 * reverse order, and reports leftover answers as test failures.
 */
#include "support/fake_message_box.h"

#include "text/string_ops.h"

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

std::vector<std::u16string> ScriptedMessageBoxes::Texts() const
{
    std::vector<std::u16string> texts;
    for (const auto& b : boxes_) texts.push_back(b.text);
    return texts;
}

MsgAnswer ScriptedMessageBoxes::Answer(const MessageBoxRequest& request)
{
    boxes_.push_back(request);
    // An OK-only box uses up a scripted answer too if one is waiting, so the script must count
    // those boxes.
    if (!answers_.empty()) {
        const MsgAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (request.buttons == MsgButtons::OK) return MsgAnswer::OK;
    ADD_FAILURE() << "message box without a scripted answer: " << ToUtf8(request.text);
    return MsgAnswer::Cancel;
}
