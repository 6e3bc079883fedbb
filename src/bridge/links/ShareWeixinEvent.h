/*
 * Holds the content of a share in one object that lasts for the run. Fields keep their values from
 * one share to the next until they are overwritten.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/core/RunScope.h"

namespace runtime {
// A forward declaration is enough for the shared pointer below.
class Sprite;
}

namespace bridge {

/// What a share carries. The game fills in `shareString` alone.
struct ShareWeixinEvent {
    // Numbered from 1, so sendReq is 4 and sendAuthRequest 10.
    enum Kind {
        sendTextMessage = 1,
        sendImageMessage,
        sendIconLink,
        sendReq,
        sendResp,
        sendPayRequest,
        sendVideoMessage,
        sendWebImageMessage,
        sendEmoticonMessage,
        sendAuthRequest
    };

    static constexpr char GET_SCORE[] = "get_score";

    static ShareWeixinEvent& instance() { return runtime::runLong<ShareWeixinEvent>(); }

    std::string shareURL;
    std::string imageURL;
    std::string titleStr;
    std::shared_ptr<runtime::Sprite> iconSprite;
    Kind type = sendTextMessage;
    std::string shareString;
};

}  // namespace bridge
