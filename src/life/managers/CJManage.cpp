/*
 * Lists achievements by id range and keeps two separate marks for them. The mark in gameData()
 * belongs to the current life, while the one in userData() holds the coupon state across lives.
 * That state goes from 0 to offered when the coupon window shows a reached achievement, and to
 * taken when it is paid, so takeCoupon needs markForCoupon to have run first. The daily coupon
 * uses a stored date and an advert instead.
 */
#include "life/managers/CJManage.h"

#include "framework/calendar/TimeFlow.h"
#include "framework/helpers/ArrayTool.h"
#include "life/config/SystemConifg.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/CJParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/state/UserData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

using framework::ArrayTool;
using framework::TimeFlow;

bool isReached(const CJParameter& achievement) { return achievement.isFinish(gameData().cjListID); }

int couponState(int id) { return countOf(userData().cjListID, id); }

std::vector<std::shared_ptr<WrokParameter>> ownedProperties(int kind) {
    // This is a copy, so the filter below leaves the life's own list whole.
    auto owned = gameData().userWrokList;
    std::erase_if(owned, [kind](const auto& item) { return !item->isType21(kind); });
    return owned;
}

// Pays the daily coupon once its advert has been watched.
void onADFinish() {
    gameData().addCash(1, true);
    // The day is stored when the reward is paid, not when it is offered, so a declined or
    // unfinished advert leaves the day's coupon open.
    userData().timeFlow = TimeFlow::getTimeFlow();
    windows().addClickInfo("恭喜：获得VIP券1张");
}

}  // namespace

CJManage::Achievements CJManage::getTypeArray1() const {
    return getCJParameterList(
        ArrayTool::getNumArray(AchievementId::FirstOfCouponGroup, AchievementId::LastOfCouponGroup));
}

CJManage::Achievements CJManage::getTypeArray2() const {
    return getCJParameterList(
        ArrayTool::getNumArray(AchievementId::FirstOfSecondGroup, AchievementId::LastOfSecondGroup));
}

CJManage::Achievements CJManage::getHomeArray() const {
    return getCJParameterList(ArrayTool::getNumArray(AchievementId::FirstHome, AchievementId::LastHome));
}

CJManage::Achievements CJManage::getCarArray() const {
    return getCJParameterList(ArrayTool::getNumArray(AchievementId::FirstCar, AchievementId::LastCar));
}

CJManage::Achievements CJManage::getCJParameterList(const std::vector<int>& ids, int mode) const {
    Achievements listed;
    // A mode other than 1 gives an empty list.
    if (mode != 1) return listed;
    for (const int id : ids) {
        auto achievement = CJParameter::getData(id);
        // A debug build lists unreached achievements too, but markInBook and markForCoupon still
        // test them and refuse to mark them.
        if (SystemConifg::instance().deBug || isReached(*achievement)) listed.push_back(std::move(achievement));
    }
    return listed;
}

CJManage::Achievements CJManage::getUserFinishCJ(const Achievements& shown) const {
    Achievements carried;
    for (int id = 0; id <= AchievementId::LastOfCouponGroup; ++id) {
        auto achievement = CJParameter::getData(id);
        // Three cases are skipped: no coupon state, already among those shown, and a type other
        // than 1. Note the sense of isHasArr: it is true when the id is absent, so its negation
        // means the row is there already.
        if (couponState(id) == 0 || !isHasArr(shown, id) || achievement->getType3() != 1) continue;
        achievement->state = 1;
        carried.push_back(std::move(achievement));
    }
    return carried;
}

// ArrayTool::getObj gives null when nothing matches, so an empty list yields true.
bool CJManage::isHasArr(const Achievements& list, int id) { return !ArrayTool::getObj(list, id); }

bool CJManage::isHasHomeID(int id) const { return ArrayTool::getObj(gameData().userWrokList, id) != nullptr; }

std::vector<std::shared_ptr<WrokParameter>> CJManage::getHomeListArray() const {
    return ownedProperties(PropertyKind::Home);
}

std::vector<std::shared_ptr<WrokParameter>> CJManage::getCarListArray() const {
    return ownedProperties(PropertyKind::Car);
}

std::vector<std::shared_ptr<FriendParameter>> CJManage::getChildArray() const { return roleManage().getChildArray(); }

bool CJManage::markInBook(const CJParameter& achievement) {
    if (!isReached(achievement)) return false;
    // The mark goes into the life's own list and leaves the coupon state untouched.
    gameData().cjListID[achievement.id] = 1;
    return true;
}

CJManage::Achievements CJManage::getCouponList() const {
    Achievements rows = getTypeArray1();
    // The group's rows are passed in as those shown, so an achievement reached again in this life
    // appears once.
    append(rows, getUserFinishCJ(rows));
    return rows;
}

bool CJManage::markForCoupon(const CJParameter& achievement) {
    if (!isReached(achievement)) return false;
    // A taken coupon keeps its state, so showing the window again cannot put it back on offer;
    // marking an offered one again changes nothing.
    if (!isCouponTaken(achievement.id)) userData().cjListID[achievement.id] = UserData::kCouponOffered;
    return true;
}

bool CJManage::isCouponTaken(int id) const { return couponState(id) == UserData::kCouponTaken; }

bool CJManage::takeCoupon(int id) {
    // Only the offered state pays. A second call finds the coupon taken and returns false, as does
    // an id that was never marked.
    if (couponState(id) != UserData::kCouponOffered) return false;
    userData().cjListID[id] = UserData::kCouponTaken;
    gameData().addCash(1, true);
    return true;
}

void CJManage::offerDailyCoupon() {
    const auto offer = systemData().addYesNoData();
    offer->txt1 = "免费获得VIP券";
    offer->txt2 = "看广告领VIP，每日一次，可领1张。";
    // A distance of 0 days means that the last payment was today, so no advert is offered.
    if (TimeFlow::getDateDistance(userData().timeFlow, TimeFlow::getTimeFlow()) == 0) {
        return windows().addInfo("时间还未到！今天已领取！");
    }
    // onADFinish runs only if the advert gate pays, so nothing is granted or dated here.
    AdAwardManage::instance().addGiftAD(onADFinish, offer);
}

}  // namespace life
