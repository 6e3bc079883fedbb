#pragma once

#include <memory>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"

namespace life {

/// Shows messages: their box or question, their awards, the events they trigger and their diary line.
class MessageManage : public ManageCore {
public:
    static MessageManage& instance() { return runtime::runLong<MessageManage>(); }

    /// Shows at most one of the messages of the activity that has just run.
    void onMessage1();
    /// Shows the first of these messages that is ready; false when none is.
    bool addMessageArrayID(const std::vector<int>& ids);
    /// Shows the message, unless it is a question and the current character is married.
    void addMessageID(int id);
    /// False when the message is not ready.
    bool addMessageData(const std::shared_ptr<MessageParameter>& message);
    /// Makes the first ready message of the activity in hand the current one, without showing it.
    bool getMessage2();

    /// The follow-up that a closing titled box may bring.
    void onClickInfoWin();
    /// Applies the answer to this message's question.
    void onYesNoMessage(const MessageParameter& question);
};

}  // namespace life
