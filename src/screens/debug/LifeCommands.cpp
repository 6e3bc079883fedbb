/*
 * Builds the tables of commands that a debug bar offers for changing a life by hand. The small
 * builders at the top return functions that carry their own amounts or ids, and the tables pair
 * these with labels. Nothing happens while a table is built: the shared state is looked up when a
 * command runs. Many commands only change data and leave it to the bar's broadcast to have the
 * views drawn again.
 */
#include "screens/debug/LifeCommands.h"

#include <array>

#include "framework/helpers/TxtColor.h"
#include "framework/log/DebugManage.h"
#include "life/actions/StatusActions.h"
#include "life/managers/AEventManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/StoreManage.h"
#include "life/managers/TestManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

namespace Attr = life::Attr;
namespace ActivityId = life::ActivityId;
using life::gameData;
using life::systemData;
using Run = std::function<void()>;

constexpr int kElderBrother = 6;
constexpr int kYoungerBrother = 7;
/// Every role of the sheet but the parents and the child.
constexpr std::array kEveryFriend{1, 2, kElderBrother, kYoungerBrother, 8, 9, 10, 11, 13};
constexpr int kRevivedValue = 99;
constexpr int kRunsCounted = 10;
constexpr int kMoneyStep = 10'000;
constexpr int kMillion = 1'000'000;
constexpr int kStaminaStep = 100;
constexpr int kRelationStep = 10;
constexpr int kCouponStep = 10;
constexpr int kExperienceMonths = 1000;

// The attribute and the amount are captured by value, as the function outlives this call.
// gameData() is called inside it, so the command works on the life that is current at the tap. A
// negative amount takes away, as the entry that removes money does.
Run add(int attribute, int amount) {
    return [=] { gameData().addSX(attribute, amount); };
}

Run addAllSX(int amount) {
    return [amount] {
        for (const auto& attribute : life::roleManage().getMoreSXList()) {
            // Age is left out, or a command for all attributes would also make the player 30 years
            // older or younger. The year commands change it instead.
            if (attribute->id != Attr::Age) attribute->addValue(amount);
        }
    };
}

// Years may be negative. The age changes first, so that the call to addMonth() already works with
// the new age.
Run addYears(int years) {
    return [years] {
        gameData().addSX(Attr::Age, years);
        gameData().addMonth();
    };
}

/// The cast becomes fresh records of the parents and these friends.
Run castWith(life::IdList friends) {
    return [friends = std::move(friends)] {
        using life::FriendParameter;
        auto& cast = gameData().roleList;
        // The assignment throws away the old cast with all that its records held, and the friends
        // follow the parents in the order given. The list {6, 7} leaves four members, the nine of
        // kEveryFriend leave eleven, and an empty list leaves just the parents. A child in the old
        // cast is dropped as well.
        cast = {FriendParameter::getData(life::RoleId::Father), FriendParameter::getData(life::RoleId::Mother)};
        for (const int role : friends) cast.push_back(FriendParameter::getData(role));
    };
}

// Goes through the activity manager instead of writing to the player's counts, and leaves
// systemData().runNum as it finds it, unlike the command that takes an id.
Run countActivity(int id) {
    return [id] { life::WrokManage::instance().addWrokParameterID(id); };
}

void addAllRiJi() {
    std::string diary;
    int number = 0;
    // Numbers the entries from 1 in the order of the list, and shows them in the log view without
    // changing them.
    for (const auto& entry : gameData().allRiJiList) {
        diary += runtime::toText(++number) + framework::TxtColor::getG(".") + entry->getTimeInfoString() + "\r";
    }
    framework::DebugManage::addLoggerView(diary);
}

// Empties the records of what was done, but leaves attributes, money and job alone.
void forgetActivities() {
    gameData().buyItemTypeList.clear();
    gameData().wrokListID.clear();
    gameData().eventListOK1.clear();
}

// The over state and the Dead attribute are separate, so both are reset. Mood and Health are set,
// not raised, so they end at the same value however low they were.
void revive() {
    gameData().roleOverState = 0;
    gameData().setSXValue(Attr::Dead, 0);
    gameData().setSXValue(Attr::Mood, kRevivedValue);
    gameData().setSXValue(Attr::Health, kRevivedValue);
}

void loseJob() {
    // The kind of work is set along with the id, so that no other kind is left standing beside an
    // id of 0.
    gameData().wrokIDType = life::WorkKind::Employee;
    gameData().wrokID = 0;
}

}  // namespace

DebugCommands playerCommands() {
    return {{"初始化", [] { GameLayer::instance().onBackHome(); }},
            {"加钱", add(Attr::Money, kMoneyStep)},
            {"减钱", add(Attr::Money, -kMoneyStep)},
            {"钱0", [] { gameData().setSXValue(Attr::Money, 0); }},
            {"加钱100万", add(Attr::Money, kMillion)},
            {"加体力", add(Attr::Stamina, kStaminaStep)},
            {"全属性+30", addAllSX(30)},
            {"全属性-30", addAllSX(-30)},
            {"父亲关系", add(Attr::FatherRelation, kRelationStep)},
            {"人气", add(Attr::Popularity, kMillion)},
            {"年龄+", addYears(1)},
            {"年龄-", addYears(-1)},
            {"年龄+10", addYears(10)},
            {"年龄-10", addYears(-10)},
            {"日志", [] { framework::EventCore::sendEvent(life::GameData::RI_JI); }},
            {"下月", life::StatusActions::onNextOK},
            {"上月", [] { gameData().addMonth(-1); }},
            {"全日志", addAllRiJi},
            {"解锁角色", castWith({kEveryFriend.begin(), kEveryFriend.end()})},
            {"柯望川", castWith({kElderBrother})},
            {"柯与岑", castWith({kElderBrother, kYoungerBrother})}};
}

DebugCommands storyCommands() {
    // The entry with an empty function relies wholly on the broadcast that follows a command, so
    // on a bar with AfterCommand::Nothing it would do nothing. The command for 100% events sets a
    // flag in systemData(), not in the player's data.
    return {{"全事件", [] { life::TestManage::instance().addAllEventWin(); }},
            {"结局", [] { life::GameManage::instance().addGameOver("测试复活"); }},
            {"孩子", [] { life::roleManage().addOneChild(); }},
            {"GameView1", [] { life::GameManage::instance().addMiniGame1(); }},
            {"社团活动", countActivity(ActivityId::Club)},
            {"兼职", countActivity(ActivityId::TutorJob)},
            {"去酒吧", countActivity(ActivityId::Bar)},
            {"拿到MBA证", countActivity(ActivityId::Mba)},
            {"网络直播", countActivity(ActivityId::Livestream)},
            {"初始活动", forgetActivities},
            {"运行事件", {}},
            {"事件100%", [] { systemData().isRate100 = 1; }},
            {"复活", revive},
            {"删日志", [] { gameData().allRiJiList.clear(); }},
            {"商店", [] { life::StoreManage::instance().addStore1(); }},
            {"+金币", [] { gameData().addCash(kCouponStep); }},
            {"-金币", [] { gameData().addCash(-kCouponStep); }},
            {"+工作经验", [] { gameData().addWrokTypeList(kExperienceMonths); }},
            {"无业", loseJob},
            {"VIP成就", [] { ViewBody::windowsLayer().addCJVIPWin(); }}};
}

// The two sources are copied into the commands and called at each tap, so a command uses the
// numbers they give at that moment. Whatever they read from must live as long as the bar.
DebugCommands idCommands(const std::function<int()>& a, const std::function<int()>& b) {
    const auto runActivity = [a] {
        // Set before the activity is added, so that the manager finds the number 10 during the
        // call.
        systemData().runNum = kRunsCounted;
        life::WrokManage::instance().addWrokParameterID(a());
    };
    const auto runEvent = [a] {
        // The month's list of events already run is emptied first, so that no earlier entry in it
        // can bear on this one.
        gameData().myMonthParameter.runEventListID.clear();
        life::AEventManage::instance().addRunEvent(life::EventParameter::getData(a()));
    };
    // Writes the value straight into the attribute's record, past addSX() and setSXValue(): with 3
    // and 50 given, attribute 3 holds 50, whatever it held before.
    return {{"设置属性ID", [a, b] { gameData().getSXParameter(a()).value1 = b(); }},
            {"活动ID", runActivity},
            {"运行事件", runEvent},
            {"运行对话", [a] { life::MessageManage::instance().addMessageID(a()); }}};
}

}  // namespace screens
