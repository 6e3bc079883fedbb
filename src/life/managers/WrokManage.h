#pragma once

#include <memory>
#include <vector>

#include "life/managers/ManageCore.h"
#include "life/records/Fwd.h"
#include "life/windows/Window.h"

namespace life {

/// The activity engine: it turns a tapped row into a list, a window or a confirmed and counted activity. A dialog's
/// answer acts on the activity that is current when it comes.
class WrokManage : public ManageCore {
public:
    using Activity = std::shared_ptr<WrokParameter>;

    static WrokManage& instance() { return runtime::runLong<WrokManage>(); }

    /// A list row was tapped. `lockRow` fades that row once its item has been sold.
    void onRowTapped(const std::shared_ptr<ParameterSheet>& record, Action lockRow = {});
    /// Starts an activity, or opens what a menu row stands for.
    void addRunWin(const std::shared_ptr<ParameterSheet>& record);
    void addRunWrokParameter(Activity activity);
    /// Starts the activity of this row, for a character or for the player.
    void addRunID(int id, std::shared_ptr<FriendParameter> character = nullptr);
    /// Starts the first of these activities whose requirements hold.
    void addRunTJ(const std::vector<int>& ids, const std::shared_ptr<FriendParameter>& character);
    /// Lists the current menu's activities.
    void addWin1();

    /// Counts an activity without applying it.
    void addWrokParameterID(int id);
    /// Counts an activity that has applied itself, and runs the events it triggers.
    void addWrokTypeIDListInfo(Activity activity);
    /// The logs, overwork, and what the activity's type brings.
    void addComplete();

    /// The engine's own checks of the current activity; a refusal says why.
    bool isReady();
    /// Health, mood and a home.
    bool isBuyHomeReady() const;
    /// The record's test, which pays the cost when it passes.
    bool isWrokReady();

    /// The confirmation's answers.
    void onOK2();
    void onNO2();
    void onOKFinsh2();
    /// The advert that pays for a gift was watched.
    void onOK1();
    /// The answers to "full price or loan".
    void onBuyHomeOK();
    void onBuyHomeNO();
    /// Sells or repays an owned item.
    void onSellHomeOK();
    /// Ends the lease of this home.
    void onSellOK(const WrokParameter& home);

    std::shared_ptr<MenuParameter> myMenu;
    Activity myWrokParameter;

private:
    void openMenu(const std::shared_ptr<MenuParameter>& menu);
    void makeCurrent(const Activity& activity);
    void giveForAdvert();
    void offerEndOfLease(const Activity& home, const std::string& title);
    void offerSale();
    void offerPurchase();
    void confirm();

    Action lockRow_;
};

}  // namespace life
