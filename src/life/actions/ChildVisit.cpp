/*
 * Carries out the buttons of a child's window for the one child that the constructor takes from
 * the menu row. Activities are handed to WrokManage by id, while refusals and answers open as
 * windows. The counters lie on the child and not here, so they outlast the visit.
 */
#include "life/actions/ChildVisit.h"

#include "framework/helpers/ArrayTool.h"
#include "life/config/LC.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/ChildChatParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/MenuParameter.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kWelcomeChats = 3;

}  // namespace

ChildVisit::ChildVisit() : myData(systemData().myMenuParameter->getFriendParameter()) {
    // Both selections are set because other code reads the character from systemData():
    // FriendVisit and GiftActions use the first, ChatQuiz the second.
    systemData().myFriendParameter = systemData().selectFriendParameter = myData;
    myData->upData();
}

void ChildVisit::onM1() {
    // Age is tested before the appointment, so a child of 18 gets the text and uses up no class.
    // At 17 it still goes.
    if (myData->getSXValue(Attr::Age) >= kGrownUpAge) {
        windows().addClickInfo(LC::child18);
        return;
    }
    if (!myData->isAppointment()) return myData->addNoAppointment();
    ++myData->appointment;
    myData->yhID = 1;
    WrokManage::instance().addRunID(ActivityId::ChildLesson, myData);
}

void ChildVisit::onM2() { WrokManage::instance().addRunID(ActivityId::ChildOuting, myData); }

void ChildVisit::onM3() {
    WrokManage& engine = WrokManage::instance();
    if (myData->isMary()) {
        windows().addClickInfo(LC::childMary);
    } else if (myData->getSXValue(Attr::WishToMarry) >= kWishToMarry) {
        // From a wish of 100 the wedding activities go to addRunTJ() as a list. At 99 the child
        // still goes matchmaking.
        engine.addRunTJ(framework::ArrayTool::getNumArray(ActivityId::FirstChildWedding, ActivityId::LastChildWedding),
                        myData);
    } else {
        engine.addRunID(ActivityId::ChildMatchmaking, myData);
    }
}

void ChildVisit::onChat() {
    // With no chat counted yet the child gains 1, at counts of 1 and 2 nothing changes, and from 3
    // on a chat costs 1.
    if (myData->roleCahtNum == 0) myData->getSX().addValue(1);
    if (myData->roleCahtNum >= kWelcomeChats) myData->getSX().addValue(-1);
    windows().addClickInfo4(myData->getChatString());
}

void ChildVisit::onOK() {
    MessageManage::instance().addMessageArrayID(myData->getBBArray());
    ++myData->bbNum;
}

bool ChildVisit::onGift() {
    if (myData->giftList.empty()) windows().addClickInfo3(LC::str1);
    return !myData->giftList.empty();
}

void ChildVisit::onLookGirl() {
    // The callback holds its own pointer to the child, so it does not depend on this object still
    // being there when the advert ends.
    AdAwardManage::instance().addGiftADPlay([child = myData] { windows().addClickInfo5(child->getMaryRoleInfo()); });
}

std::string ChildVisit::talk() const {
    // The sheet has to be set before the lookup, as drawRemark() selects another one through the
    // same static call.
    ChildChatParameter::setSheetsID(Sheet::ChildTalk);
    return ChildChatParameter::getMsgString(*myData);
}

}  // namespace life
