#pragma once

#include <memory>
#include <string>

#include "life/records/Fwd.h"
#include "life/windows/ListWindow.h"
#include "life/windows/YesNoDialog.h"

namespace life {

/// The UI selection: what the next window shows, and what the rules have in hand. It lasts for one stay in play and is
/// never saved.
class SystemData {
public:
    static SystemData& instance();
    /// Starts afresh; run at each entry into play.
    static void init();

    /// Makes a new, empty dialog model the current one.
    std::shared_ptr<YesNoData> addYesNoData();

    template <class Record>
    void selectRows(std::string title, const std::vector<std::shared_ptr<Record>>& rows) {
        titleTxt = std::move(title);
        selectArray.assign(rows.begin(), rows.end());
    }

    /// Title and rows of the next list window.
    std::string titleTxt;
    RowList selectArray;

    std::shared_ptr<MenuParameter> myMenuParameter;
    /// The activity that was started or counted last; events and messages test it.
    std::shared_ptr<WrokParameter> myWrokParameter;
    /// The activity whose confirmation or outcome is in progress.
    std::shared_ptr<WrokParameter> myWrokParameterIng;
    /// The current character: of the open menu, or the one the characters' pass has reached.
    std::shared_ptr<FriendParameter> myFriendParameter;
    /// The character of the open friend or child window.
    std::shared_ptr<FriendParameter> selectFriendParameter;
    std::shared_ptr<GiftParameter> myGiftParameter;
    std::shared_ptr<EventParameter> myEventParameter;
    /// The event that fired last this month. While it is set, fallback events and friends' events do not run.
    std::shared_ptr<EventParameter> myTempEventParameter;
    std::shared_ptr<MessageParameter> myMessageParameter;

    std::shared_ptr<YesNoData> myYesNoData = std::make_shared<YesNoData>();
    /// The dialog and the list that were opened last.
    std::weak_ptr<YesNoDialog> myYesNoWin;
    std::weak_ptr<ListWindow> myWin1;
    /// Run once by the next titled box that closes.
    Action clickInfoWinBackFun;

    /// How many times one run of an activity counts in the logs.
    int runNum = 1;
    /// Debug switch: while it is not 0 every chance test passes.
    int isRate100 = 0;
};

}  // namespace life
