#pragma once

#include <string>

namespace runtime {
class Value;
}

namespace framework {

/// Opens addresses outside the game. An empty address is neither opened nor contacted.
class SendURL {
public:
    /// The desktop has no use for the window's name.
    static void openURL(const std::string& address, const std::string& window = "_blank");
    /// Sends the record's `name` and `score` to the build's score address, ignoring the answer.
    static void sendData(const runtime::Value& record);
};

}  // namespace framework
