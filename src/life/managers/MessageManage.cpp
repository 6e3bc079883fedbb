/*
 * Chooses the message that follows an activity or event, shows it and applies its effects. The
 * candidate ids are narrowed by the activity and by the last dialog answer, and the first ready
 * one goes to addMessageData(). That method makes it the current message, credits its awards,
 * opens a box or question, triggers events and writes the diary. The current message, activity and
 * characters are shared through SystemData, so later callbacks act on what is selected there at
 * that time.
 */
#include "life/managers/MessageManage.h"

#include <algorithm>

#include "life/managers/AEventManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/MessageParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kRelationshipPerMoodPoint = 10;

// An index past the end gives an empty list, so a row with too few messages shows nothing.
IdList onlyEntry(const IdList& ids, std::size_t index) { return index < ids.size() ? IdList{ids[index]} : IdList{}; }

/// The messages that may follow the activity. A date has a good and a plain one, a purchase one for each way to pay.
IdList candidatesAfter(const WrokParameter& activity) {
    IdList ids = activity.getMenuListID();
    // Entry 0 is the good message, for a married partner or when isRate18() holds; otherwise entry
    // 1 is used. The partner is tested first, so isRate18() is not called for a married one.
    if (activity.isType(ActivityType::Date) && activity.isFlagged()) {
        const auto& partner = systemData().selectFriendParameter;
        return onlyEntry(ids, (partner && partner->isMary()) || activity.isRate18() ? 0 : 1);
    }
    // With exactly two messages the last dialog answer picks one: Ok the first, SecondOk the
    // second, and another answer none. Other list sizes fall through and keep all their ids.
    if (activity.isType(ActivityType::Property) && ids.size() == 2) {
        if (YesNoDialog::okID() == Answer::Ok) return onlyEntry(ids, 0);
        return YesNoDialog::okID() == Answer::SecondOk ? onlyEntry(ids, 1) : IdList{};
    }
    return ids;
}

DataList awardsOf(const MessageParameter& message) {
    DataList awards;
    const auto& partner = systemData().selectFriendParameter;
    if (partner && message.getType() == MessageType::Date) {
        // A relationship of 45 gives a mood award of 5. The added 1 means that a relationship of 0
        // still lifts the mood.
        const int mood = partner->getGXValue1() / kRelationshipPerMoodPoint + 1;
        awards.push_back(DataA::getID_Value(Attr::Mood, mood));
        // The partner's own award is added only when the row asks for it; the awards of the row
        // itself follow in either case.
        if (message.getSheetInt(MessageCol::DateAward) != 0) append(awards, partner->getAward1());
    }
    append(awards, message.getAwardArr());
    return awards;
}

/// Adding nothing still counts a relationship that stands at its cap.
void refreshPartner() {
    if (const auto& partner = systemData().selectFriendParameter) partner->addGXValue1(0);
}

void openBox(const std::shared_ptr<MessageParameter>& message, BoxText box) {
    if (message->getType3() == 1) {
        const auto model = systemData().addYesNoData();
        model->onMessageInfo();
        // The lambda shares ownership of the message, so the question still exists when the answer
        // arrives.
        const Action onAnswer = [message] { MessageManage::instance().onYesNoMessage(*message); };
        // Both buttons run the same callback; onYesNoMessage() tells them apart by
        // YesNoDialog::okID().
        windows().addYesNoWin3(model, onAnswer, 1, onAnswer);
    } else if (const int skin = message->getUIID(); skin != 0) {
        windows().addClickInfoWin4(std::move(box), skin);
    } else {
        windows().addClickInfoWin1(std::move(box));
    }
}

}  // namespace

void MessageManage::onMessage1() {
    SystemData& selection = systemData();
    // Cleared first, so that no earlier message stays current when none of the candidates is
    // ready.
    selection.myMessageParameter = nullptr;
    if (selection.myWrokParameterIng) addMessageArrayID(candidatesAfter(*selection.myWrokParameterIng));
}

bool MessageManage::addMessageArrayID(const std::vector<int>& ids) {
    // Stops at the first id whose message was shown; the ids after it are not even looked up, so
    // their order in the sheet is their priority.
    return std::any_of(ids.begin(), ids.end(),
                       [this](int id) { return addMessageData(MessageParameter::getData(id)); });
}

void MessageManage::addMessageID(int id) {
    const auto message = MessageParameter::getData(id);
    const auto& character = systemData().myFriendParameter;
    // Messages with a type3 of 0 are shown to married characters as well.
    if (message->getType3() != 0 && character && character->isMary()) return;
    addMessageData(message);
}

bool MessageManage::addMessageData(const std::shared_ptr<MessageParameter>& message) {
    // Checked before anything is changed: a message that is not ready leaves the selection, awards
    // and diary untouched.
    if (!message->isReady()) return false;

    SystemData& selection = systemData();
    selection.myMessageParameter = message;
    BoxText box{message->getName2(), message->getRandomInfoString()};
    MusicData::addMessage(*message);

    // A diary-only message skips the awards, the box and the events, but is still made current and
    // counts as shown.
    if (message->getType() != MessageType::DiaryOnly) {
        const DataList awards = awardsOf(*message);
        box.txt2 += "\r" + WrokParameter::getSXListString(awards);
        gameData().addAwardArray(awards, true);
        refreshPartner();
        // A callback that is already waiting, such as the one from GameManage::addGameOver(),
        // takes precedence over the follow-up message.
        if (!selection.clickInfoWinBackFun) selection.clickInfoWinBackFun = [this] { onClickInfoWin(); };
        openBox(message, std::move(box));
        if (message->getType5() == MessageFamily::Birth) roleManage().addOneChild();

        AEventManage& events = AEventManage::instance();
        events.runType = RunType::AfterMessage;
        events.onNextDay3(message->id);
    }

    if (message->isRiJi()) {
        // The character's id is stored on the message before it goes into the diary, so that the
        // entry can be traced to that character.
        if (selection.myFriendParameter) message->friendID = selection.myFriendParameter->id;
        gameData().addRiJi(message);
    }
    return true;
}

bool MessageManage::getMessage2() {
    SystemData& selection = systemData();
    const auto& home = selection.myWrokParameterIng;
    if (!home || !home->isSheet(ActivityCol::FollowUp)) return false;
    for (const int id : home->getMenuListID()) {
        auto message = MessageParameter::getData(id);
        // Messages that are not ready are passed over. If none is ready, the current message stays
        // what it was before the call.
        if (!message->isReady()) continue;
        selection.myMessageParameter = std::move(message);
        return true;
    }
    return false;
}

void MessageManage::onClickInfoWin() {
    const SystemData& selection = systemData();
    const auto& character = selection.myFriendParameter;
    const auto& message = selection.myMessageParameter;
    // A follow-up needs a current character for whom isBoy() holds and a current message that is
    // an event; otherwise closing the box brings nothing.
    if (character && character->isBoy() && message && message->isEvent()) {
        addMessageID(message->getFollowUpID());
    }
}

void MessageManage::onYesNoMessage(const MessageParameter& question) {
    // Copied rather than referenced, so the same partner is used throughout even if the selection
    // changes while the awards are applied.
    const auto partner = systemData().selectFriendParameter;
    if (!partner) return;
    const int points = question.getSheetInt(MessageCol::AnswerPoints);
    // The same points count for or against the player: 5 points give an award for 5 on the right
    // answer and for -5 on the other.
    gameData().addAwardArray(partner->getAward1(question.isSelectOK(YesNoDialog::okID()) ? points : -points), true);
    refreshPartner();
}

}  // namespace life
