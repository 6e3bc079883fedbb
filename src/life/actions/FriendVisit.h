#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "life/records/ChatParameter.h"
#include "life/records/Fwd.h"

namespace life {

/// What the player can do while a friend's window is open. Its limits are counters on the friend, which reset with the
/// month and not with the window.
class FriendVisit {
public:
    static constexpr int kDates = 8;

    /// Visits the current character.
    FriendVisit();

    /// The window has arrived: a festival wish may come, and the month's gift.
    void onWinCom();

    /// Which buttons work. The window never enables one again that it has disabled.
    bool canSendMessage() const;
    bool canChat() const;
    bool canDate() const;
    /// Whether the button for having a child shows.
    bool isHusband() const;
    /// A husband's remark, which three refreshes in ten bring.
    std::optional<std::string> drawRemark() const;

    /// The month's message.
    void onOK();
    /// The two chat buttons. True: the quiz is to open.
    [[nodiscard]] bool onChat();
    [[nodiscard]] bool onChat2();
    /// The date of this button, counted from 0.
    void onDate(int index);
    /// True: the list of received gifts is to open.
    [[nodiscard]] bool onGift();
    /// What it takes for him to propose, for an advert.
    void onLookGirl();
    void onAddChild();
    /// Whether a child was born during the visit that ends; the relationships menu then needs listing again.
    static bool takeNewborn();

    const std::shared_ptr<FriendParameter> myData;
    /// A gift came with this visit and has not been looked at.
    bool isGift = false;

private:
    void sendFestivalWish();
    void chatTooMuch();
};

/// The questions that the player may put to the friend whose window is open.
class ChatQuiz {
public:
    /// Draws two of the questions that the relationship allows, or what there is.
    ChatQuiz();

    /// Shows the friend's answer.
    void ask(const GirlChatParameter& question) const;

    std::vector<GirlChatParameter> questions;
};

}  // namespace life
