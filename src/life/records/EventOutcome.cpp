/*
 * Carries out an event once the player has answered it. addUserSX records the choice, loads the
 * matching awards, runs the accept or refuse step, and then either applies the awards or holds
 * them in awardListArr for an advert offer. A held offer is finished later by onADLookFinish or
 * addNoAdAward, which for most events end in addAward. The choice, the diary column and the award
 * text stay in the record, because the result window and the diary read them afterwards.
 */
#include "life/managers/AEventManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

// An award of 100 is held as 50; watching the advert adds the same list again, which makes 100.
constexpr double kGainsWithoutAdvert = 0.5;
// A loss of 1000 shrinks to 100.
constexpr double kLossAfterAdvert = 0.1;
constexpr int kRelationAfterRefusal = 20;
// Lies above the limit of 21 below which isMarriageInCrisis holds, so the rescued marriage is no
// longer in crisis.
constexpr int kRelationAfterRescue = 30;

}  // namespace

bool EventParameter::isOverType() const {
    return getType5() == EventForm::Result && getSheetInt(EventCol::Outcome) == EventOutcome::EndsLife;
}

int EventParameter::getSoundType() const {
    // Searches the raw cell text, which works because no other marker contains the letter "f".
    const bool holdsLoss = getSheetString(EventCol::Awards).find(DataA::F) != std::string::npos;
    return holdsLoss ? EventSound::BadNews : EventSound::GoodNews;
}

void EventParameter::addUserSX(int choice) {
    const bool wrong = choice == EventChoice::Wrong;
    isRight = choice;
    riJiType = wrong ? EventCol::WrongDiary : EventCol::Diary;
    awardListArr = getDataA(wrong ? EventCol::WrongAwards : EventCol::Awards);
    wrong ? onNOEvent() : onOKEvent();
    MusicData::addEffectFlow(wrong ? MusicData::die : MusicData::finish);

    // Must come before the awards are applied or held, since both paths use the reduced list.
    if (getType23() == EventAdvert::DoubleGains) DataA::setDataArray2(awardListArr, kGainsWithoutAdvert);
    const DataList awards = getType() == EventType::Child ? applyChildAwards() : applyAwards();
    // After an accepting choice onOKEvent has already ended the marriage, and divorce then finds
    // nothing to do.
    if (getType() == EventType::DivorceWithRescue) divorce();

    // Set before showResult, which may read it through getRiJiAndAwardString.
    awardListString = WrokParameter::getSXListString(awards);
    const std::string result = awardListString + "\r" + getYesNoInfo();
    if (!offersAdvert()) {
        showResult(result);
    } else if (wrong) {
        roleManage().addSXListArray(awards);
    } else {
        // Leaves early, as addAward shows the awards and writes the diary entry once the offer is
        // settled.
        return roleManage().addAdAward(share(*this), result);
    }
    windows().addInfo(awardListString);
    addRiJi();
}

bool EventParameter::offersAdvert() const {
    return getType5() == EventForm::Choice && getType23() != EventAdvert::None && getType() != EventType::Proposal;
}

// The awards of an advert offer wait for the player's answer to it.
DataList EventParameter::applyAwards() const {
    DataList awards = awardListArr;
    append(awards, getDataA(EventCol::ExtraAwards));
    if (!offersAdvert()) {
        roleManage().addSXListArrayTS(awards);
        roleManage().addSXListArray(awards);
    }
    return awards;
}

DataList EventParameter::applyChildAwards() const {
    if (isAboutPlayer()) {
        // A "roleM" item is applied to the manager's cast member, so this is set before the awards
        // are given.
        roleManage().myFriendParameter = myFriendParameter;
        roleManage().addSXListArray(awardListArr);
        if (id == EventId::ChildDies && myFriendParameter) myFriendParameter->addOver();
        return awardListArr;
    }

    const DataList byOption = getSXIDListArray10();
    // A child's options keep their sheet order, so the answer's offset is also the index into the
    // awards. An answer without an award of its own brings only the extra ones.
    const int option = YesNoDialog::okID() - Answer::Ok;
    DataList awards;
    if (option >= 0 && option < std::ssize(byOption)) awards.push_back(byOption[option]);
    append(awards, getDataA(EventCol::ExtraAwards));
    if (myFriendParameter) myFriendParameter->addSXListArray(awards);
    return awards;
}

// A proposal shows nothing here, and a wrong choice gets no window either.
void EventParameter::showResult(const std::string& result) const {
    if (getType() == EventType::Proposal) return;
    if (getType5() == EventForm::Choice) {
        if (isRight == EventChoice::Right && getSheetLength(EventCol::Diary) > 2) {
            windows().addClickInfo(getRiJiAndAwardString());
        }
    } else if (isOverType()) {
        GameManage::instance().addGameOver(result);
    } else {
        windows().addClickTitleInfo(getName1(), result);
    }
}

void EventParameter::onOKEvent() const {
    if (const int role = getSheetInt(EventCol::Unlocks); role != 0) roleManage().addRole(role);
    if (getType() == EventType::Proposal && myFriendParameter) myFriendParameter->addMary();
    if (isTypeArray({EventType::Divorce, EventType::DivorceWithRescue})) divorce();
}

void EventParameter::onNOEvent() const {
    if (getType() == EventType::Proposal && myFriendParameter) {
        // Sets the relationship to this level whatever it was before; it is not a deduction.
        myFriendParameter->getSX().value1 = kRelationAfterRefusal;
    }
}

// A marriage ends once, however many steps or open dialogs lead here.
void EventParameter::divorce() const {
    if (myFriendParameter && myFriendParameter->isMary()) myFriendParameter->addNoMary();
}

void EventParameter::onADLookFinish() {
    if (getType() == EventType::DivorceWithRescue) {
        if (!myFriendParameter) return;
        // The marriage goes on, so no awards are applied and no diary entry is written.
        myFriendParameter->getSX().setValue(kRelationAfterRescue);
        ++myFriendParameter->lookAdNum;
        return;
    }
    if (getType23() == EventAdvert::CutLoss) {
        DataA::setDataArray2(awardListArr, kLossAfterAdvert);
        windows().addClickInfo("减免成功！");
    } else {
        // The list is copied first because appending a list to itself would read from storage that
        // is being grown.
        append(awardListArr, DataList(awardListArr));
    }
    addAward();
}

// For a divorce with rescue nothing has been applied yet, so the whole event runs now; other
// events only have their held awards left.
void EventParameter::addNoAdAward() { getType() == EventType::DivorceWithRescue ? addUserSX() : addAward(); }

void EventParameter::addAward() {
    roleManage().addSXListArray(awardListArr);
    // Built anew because the advert may have changed the amounts.
    awardListString = WrokParameter::getSXListString(awardListArr);
    windows().addInfo(awardListString);
    addRiJi();
}

void EventParameter::addRiJi() const {
    // The Diary cell decides this even when riJiType names the other column. isTooSoonAgain looks
    // in the diary, so an event without an entry is not held back.
    if (isSheet(EventCol::Diary)) AEventManage::instance().addEventRiJi(*this, riJiType);
}

}  // namespace life
