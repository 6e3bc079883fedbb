/*
 * Runs a visit to a friend, from the wish and gift on arrival to chats, dates and the quiz. The
 * constructor fixes the friend and empties the slot for a newborn, which takeNewborn() reads at
 * the end. In between, onWinCom() may set isGift, and the next onGift() uses it up. The chat
 * methods go by roleCahtNum, so that talking turns from a gain into a loss as the count rises.
 */
#include "life/actions/FriendVisit.h"

#include <utility>

#include "framework/helpers/ArrayTool.h"
#include "life/config/LC.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/EffectManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/ChildChatParameter.h"
#include "life/records/GiftParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kRelationshipForAWish = 80;
constexpr int kWelcomeChats = 3;
// With 5 chats counted canChat() is still true; at 6 it turns false.
constexpr int kMostChats = 6;
constexpr int kRemarkPercent = 30;
constexpr int kMostChildrenAYear = 4;
constexpr int kMostChildren = 50;
constexpr double kAssetsPerChild = 1'000'000;
constexpr int kProposalHintSkin = 51;
constexpr int kTooPoorSkin = 7;
constexpr std::size_t kQuizQuestions = 2;

void sayBusy() {
    MusicData::addEffectFlow(MusicData::busy);
    windows().addClickInfo4(LC::noTime);
}

}  // namespace

FriendVisit::FriendVisit() : myData(systemData().myFriendParameter) {
    systemData().selectFriendParameter = myData;
    // Emptied at the start, so that takeNewborn() does not report a child left over from before
    // this visit.
    roleManage().myChild = nullptr;
}

void FriendVisit::onWinCom() {
    if (!myData->isEventReady()) return;
    sendFestivalWish();
    // The flag comes from addGift() alone. A gift that came with the wish needs none, since the
    // wish already names it.
    isGift = myData->addGift();
}

// The wish's gift uses up the month's chance of another.
void FriendVisit::sendFestivalWish() {
    EffectManage& effects = EffectManage::instance();
    // A relationship of exactly 80 is not enough; the wish needs 81. A zfNum other than 0 means
    // that one has been sent, which keeps a second visit from repeating it.
    if (myData->zfNum != 0 || !effects.isEffectDown() || myData->getGXValue1() <= kRelationshipForAWish) return;

    const int month = gameData().month;
    std::string wish = myData->getName1() + (month == Month::January ? "\r祝你生日快乐!" : "\r祝你情人节快乐!");
    myData->zfNum = 1;
    auto& gift = systemData().myGiftParameter;
    // The slot is shared and may hold an older gift. Emptied first, it is non-null after
    // addGiftAward() just when this award filled it, and the reference sees that change.
    gift = nullptr;
    myData->addGiftAward(FriendParameter::kFestivalGift);
    if (gift) wish += "\r获得礼物:" + gift->getName1();
    // The month itself serves as the id of the effect list, and the effect gets the window that
    // shows the wish.
    effects.addEffectListID(month, *windows().addClickInfo4(wish));
}

bool FriendVisit::canSendMessage() const {
    return myData->isBoy() && !myData->isMary() && myData->bbNum == 0 && !myData->isDead();
}

bool FriendVisit::canChat() const { return myData->roleCahtNum < kMostChats && !myData->isDead(); }

bool FriendVisit::canDate() const { return !myData->isDead(); }

bool FriendVisit::isHusband() const { return myData->isBoy() && myData->isMary(); }

std::optional<std::string> FriendVisit::drawRemark() const {
    // The draw runs from 0 to 99, so 0 to 29 let the remark through. The test for a husband stands
    // first, so that no random number is spent on others.
    if (!isHusband() || runtime::randomBelow(100) >= kRemarkPercent || myData->isDead()) return std::nullopt;
    ChildChatParameter::setSheetsID(Sheet::HusbandTalk);
    return ChildChatParameter::getMaryString(gameData());
}

void FriendVisit::onOK() {
    MessageManage::instance().addMessageArrayID(myData->getBBArray());
    ++myData->bbNum;
}

void FriendVisit::chatTooMuch() {
    // The count is that of earlier chats, since onChat() raises it last. There the second and
    // third click cost nothing, and the fourth, at a count of 3, costs 1.
    if (myData->isBoy() && myData->roleCahtNum >= kWelcomeChats) myData->getSX().addValue(-1, true);
}

bool FriendVisit::onChat() {
    const bool first = myData->roleCahtNum == 0;
    if (first) {
        if (myData->isBoy()) myData->getSX().addValue(1, true);
        MusicData::addEffectFlow(MusicData::notice);
    } else {
        chatTooMuch();
        sayBusy();
    }
    ++myData->roleCahtNum;
    return first;
}

bool FriendVisit::onChat2() {
    const bool first = myData->roleCahtNum == 0;
    // A boy answers with a line of his own and the quiz stays closed. For others the first chat
    // goes to onChat(), which counts it and returns true.
    if (myData->isBoy()) {
        MusicData::addEffectFlow(first ? MusicData::notice : MusicData::busy);
        if (first) myData->getSX().addValue(1, true);
        chatTooMuch();
        windows().addClickInfo4(myData->getChatString());
        return false;
    }
    if (first) return onChat();
    sayBusy();
    return false;
}

void FriendVisit::onDate(int index) {
    musicData().sodType = MusicData::kSilentPayments;
    if (!myData->isAppointment()) {
        myData->addNoAppointment();
        return MusicData::addEffectFlow(MusicData::busy);
    }
    const IdList dates = myData->getYHArray();
    // There may be fewer dates than the eight buttons. With five in the list, buttons 5 to 7 do
    // nothing.
    if (index >= std::ssize(dates)) return;
    myData->yhID = index;
    WrokManage::instance().addRunID(dates[index], myData);
}

bool FriendVisit::onGift() {
    const auto& newGift = systemData().myGiftParameter;
    // The exchange must stand left of the &&: it clears the flag even when the slot is null, so
    // the next click goes on to the list.
    const bool announce = std::exchange(isGift, false) && newGift;
    if (announce) {
        windows().addClickInfo3(newGift->getInfo2());
    } else if (myData->giftList.empty()) {
        windows().addClickInfo3(LC::str1);
    }
    MusicData::addEffectFlow(MusicData::unlock);
    // After an announcement the answer is false even if the list has gifts, so that the list does
    // not open along with it.
    return !announce && !myData->giftList.empty();
}

void FriendVisit::onLookGirl() {
    AdAwardManage::instance().addGiftADPlay([suitor = myData] {
        // Worked out when the callback runs, so the text shows the state after the advert and not
        // that of the click.
        const ProposalInfo proposal = suitor->getMaryRoleInfoObject();
        windows().addClickInfoWin4({.txt2 = proposal.txt2, .txt3 = proposal.txt3}, kProposalHintSkin);
    });
}

void FriendVisit::onAddChild() {
    GameData& life = gameData();
    const int children = roleManage().getChildNum();
    if (life.createChildNum >= kMostChildrenAYear) {
        windows().addClickInfo(LC::youChildTooMuch2);
        return;
    }
    if (children >= kMostChildren) {
        windows().addClickInfo(LC::youChildTooMuch);
        return;
    }
    // The next child needs a full million for each one there is and one more. With two children,
    // assets of 2,000,000 give 2 and are refused, while 3,000,000 give 3 and pass.
    if (children >= runtime::toInt(life.getSXValue(Attr::TotalAssets) / kAssetsPerChild)) {
        windows().addClickInfoSetUI(LC::youNoGold, kTooPoorSkin);
        return;
    }
    // It counts for the year even when the confirmation is declined.
    ++life.createChildNum;
    WrokManage::instance().addRunID(ActivityId::HaveChild, myData);
}

// Reading and emptying are one step, so a second call gives false for the same birth.
bool FriendVisit::takeNewborn() { return std::exchange(roleManage().myChild, nullptr) != nullptr; }

ChatQuiz::ChatQuiz() {
    const FriendParameter& subject = *systemData().selectFriendParameter;
    for (int row = QuestionRow::First; row <= QuestionRow::Last; ++row) {
        const GirlChatParameter question(row);
        // A question fits when it belongs to this friend and asks for no more than the present
        // relationship: at 40, a value of 40 passes and 41 does not.
        if (question.getType() == subject.id && question.getValue3() <= subject.getGXValue1()) {
            questions.push_back(question);
        }
    }
    // Shuffled before the cut, so that the two are a random pick from those that fit. With none
    // that fit the list stays empty.
    framework::ArrayTool::setRandomArr(questions);
    if (questions.size() > kQuizQuestions) questions.resize(kQuizQuestions);
}

void ChatQuiz::ask(const GirlChatParameter& question) const {
    windows().addClickInfo4(question.getDaString());
    MusicData::addEffectFlow(MusicData::notice);
}

}  // namespace life
