#pragma once

#include "platform/message_box.h"

#include <deque>
#include <string>
#include <vector>

// Records every message box and answers from a script. A box with only an OK button is answered
// OK; any other box without a scripted answer fails the test.
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();

    ScriptedMessageBoxes& Then(MsgAnswer answer)
    {
        answers_.push_back(answer);
        return *this;
    }
    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
    std::vector<std::u16string> Texts() const;
    void Clear() { boxes_.clear(); }

private:
    MsgAnswer Answer(const MessageBoxRequest& request);

    std::vector<MessageBoxRequest> boxes_;
    std::deque<MsgAnswer> answers_;
    MessageBoxHandler before_;
};
