/*
 * Fills a dialog model with texts and button labels that suit the current activity, message or
 * event. Some presets also write the skin setting shared by all dialogs, while others, such as
 * those for buying and selling, leave it as it was. The presets overwrite just the fields they
 * care about, so what an earlier one put into the same model remains. Activity presets read the
 * current activity from the system data, and event presets need `myEventParameter` to be set
 * beforehand.
 */
#include "life/windows/YesNoData.h"

#include "life/config/SXConfig.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/TZData.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"

namespace life {
namespace {

// The second OK label is left alone, so a preset that wants a second OK button sets
// `okButtonName2` itself.
void label(YesNoData& model, const char* ok, const char* no) {
    model.okButtonName = ok;
    model.noButtonName = no;
}

bool offersOvertime(const WrokParameter& job) {
    const GameData& life = gameData();
    // Overtime is offered while the year is below `gz_exp_age`, for a job with a nonzero
    // `getType21()`, and if this month's record does not already hold it.
    return life.year < SXConfig::gz_exp_age && job.getType21() != 0 &&
           !life.myMonthParameter.isWrokID(ActivityId::Overtime, 1);
}

/// The event's own character, else the current one.
std::string characterName(const EventParameter& event) {
    const auto& character = event.myFriendParameter ? event.myFriendParameter : systemData().myFriendParameter;
    // With neither character set the name is empty, and a proposal's title is then just "求婚".
    return character ? character->getName1() : "";
}

}  // namespace

std::shared_ptr<YesNoData> YesNoData::plain(std::string title, std::string body) {
    auto model = std::make_shared<YesNoData>();
    model->txt1 = std::move(title);
    model->txt2 = std::move(body);
    return model;
}

void YesNoData::init() {
    YesNoDialog::setClassName(Skin::YesNo);
    // These are the defaults for activity types without a case of their own, and for cases whose
    // inner condition fails: an Investment that is not `isTZ()` keeps them.
    label(*this, "同意", "不同意");
    myWrokParameter = systemData().myWrokParameter;
    WrokParameter& activity = *myWrokParameter;

    switch (activity.getType()) {
        case ActivityType::Job:
            // With no job held (`wrokID` 0) the question is about applying; otherwise the same
            // activity type asks about resigning, possibly with overtime as the second OK.
            if (gameData().wrokID == 0) {
                label(*this, "求职", "放弃");
            } else {
                label(*this, "辞职", "不辞职");
                if (offersOvertime(activity)) okButtonName2 = "加班";
            }
            break;
        case ActivityType::Business: label(*this, "创业", "放弃"); break;
        case ActivityType::Date:
            label(*this, "约", "不约");
            YesNoDialog::setClassName(Skin::Date);
            iconID = activity.getIconID();
            break;
        case ActivityType::Investment:
            if (activity.getTZData().isTZ()) label(*this, "查结果", "返回");
            break;
        case ActivityType::Loan: txt2 = activity.getMessage2(); break;
        case ActivityType::Single:
            if (activity.id == ActivityId::Funeral) label(*this, "参加葬礼", "知道了");
            break;
        default: break;
    }
    // This comes last so that the activity's own skin number wins even over the Date skin set
    // above; 0 means that it has none.
    if (const int skin = activity.getYesNoWinID(); skin != 0) YesNoDialog::setClassName(Skin::yesNo(skin));
}

void YesNoData::addSell() {
    myWrokParameter = systemData().myWrokParameter;
    const WrokParameter& item = *myWrokParameter;
    // A loan is paid back, not sold, and returns before the property check, so it gets no second
    // button.
    if (item.isType(ActivityType::Loan)) return label(*this, "还款", "取消");
    label(*this, "出售", "不出售");
    // Early repayment appears just for a property that can be bought on a loan and still has one
    // running.
    if (item.isType(ActivityType::Property) && item.offersLoan() && item.isOnLoan()) {
        okButtonName2 = "提前还款";
    }
}

void YesNoData::addBuy() {
    myWrokParameter = systemData().myWrokParameter;
    label(*this, "全款", "不买了");
    okButtonName2 = "贷款";
}

void YesNoData::addYes2() {
    YesNoDialog::setClassName(Skin::AdvertOffer);
    txt1 = "恭喜获得以下收益";
    label(*this, "翻倍", "知道了");
}

void YesNoData::addYes3() {
    YesNoDialog::setClassName(Skin::AdvertOffer);
    txt1 = "观看广告减少损失90%";
    label(*this, "观看", "不看了");
}

void YesNoData::addYes4() {
    YesNoDialog::setClassName(Skin::AdvertOffer);
    txt1 = "观看广告挽回关系?";
    // The event is dereferenced without a test, so it must be set before this preset is applied.
    txt2 = characterName(*myEventParameter) + "\r" + myEventParameter->getYesNoInfo();
    label(*this, "观看", "不看了");
}

void YesNoData::addYes5() {
    YesNoDialog::setClassName(Skin::YesNo);
    txt1 = "是否继续约会?";
    txt2 = "结婚了，这种长时间的约会不合适吧。会影响夫妻感情。";
    label(*this, "继续", "放弃");
}

void YesNoData::addYes12() { label(*this, "是", "否"); }

void YesNoData::addYes6(std::string text) {
    YesNoDialog::setClassName(Skin::Reminder);
    txt1 = std::move(text);
    // A reminder has a title alone; clearing the body drops text left by an earlier preset.
    txt2.clear();
    label(*this, "是", "否");
}

void YesNoData::addYes7() {
    YesNoDialog::setClassName(Skin::AdvertOffer);
    txt1 = "很遗憾，投资失败。";
    txt2 = "你可以选择挽回80%的本金。减少一些自己的损失。";
    label(*this, "减损", "知道了");
}

void YesNoData::onMessageInfo() {
    MessageParameter& message = *systemData().myMessageParameter;
    txt2 = message.getInfo1();
    txt4 = message.getABString();
}

void YesNoData::onEventInfo() {
    EventParameter& event = *myEventParameter;
    const int form = event.getType5();
    if (form == EventForm::YesNo) {
        txt1 = event.getName1();
        txt2 = event.getYesNoInfo();
        // A proposal first takes the ordinary yes/no texts; its title is then replaced, while the
        // body from `getYesNoInfo()` stays.
        if (event.getType() == EventType::Proposal) {
            YesNoDialog::setClassName(Skin::Wedding);
            txt1 = characterName(event) + "求婚";
            label(*this, "结婚", "不结了");
        }
    } else if (form == EventForm::Choice || form == EventForm::AdvertOffer) {
        // Both forms share these two texts, but the answers in `txt4` belong to Choice. Any other
        // form leaves the model's texts untouched.
        txt1 = event.getYesNoWinInfo1();
        txt2 = event.getYesNoWinInfo2();
        if (form == EventForm::Choice) txt4 = event.getABString();
    }
}

}  // namespace life
