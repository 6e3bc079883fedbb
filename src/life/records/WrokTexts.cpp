/*
 * Builds the Chinese texts that show an activity in lists and dialogs: the note behind its name,
 * its costs, requirements and awards, and the terms of buying, borrowing, renting and selling. The
 * long messages are put together from shared pieces, namely getRepaymentTerms, getSellInfo and
 * feeAndGain, so a change to one of these shows in several dialogs. Amounts come from the record's
 * own getters and the live GameData, and "\r" starts a new line. Apart from getItemInfo, which can
 * switch off a row's click, the methods change nothing on the record.
 */
#include "framework/helpers/ArrayTool.h"
#include "framework/helpers/TxtColor.h"
#include "life/records/GZParameter.h"
#include "life/records/TZData.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using framework::TxtColor;
using runtime::toText;

constexpr int kSalaryShownFromAge = 23;

/// A label and its amount in red.
std::string figure(const char* label, Money amount) { return label + ParameterSheet::getTxtColorR(amount); }

bool hasJoined(const WrokParameter& group) {
    return group.isType(ActivityType::Group) && framework::ArrayTool::hasID(gameData().groupID, group.id);
}

// The rate is kept as a fraction and shown as a percentage: 0.25 reads as 25%.
std::string feeAndGain(const WrokParameter& item) {
    return figure("\r中介费:", item.getPrice3()) + "  率 " + toText(WrokParameter::getRate3() * 100) + "%" +
           "\r差价:" + TxtColor::getR(item.getPrice2());
}

}  // namespace

// Each item that is shown adds a space, its name and its value, so the text starts with a space,
// or is empty when every item is skipped.
std::string WrokParameter::getSXListString(const DataList& list) {
    std::string text;
    for (const DataA& item : list) {
        const SXParameter attribute(item.id);
        // The story's own flags and counters, which no condition text shows either, are not news to her.
        if (item.isBlank() || item.value == 0 || !attribute.isShownInAwards() || !attribute.isShowTJ()) continue;
        text += " " + attribute.getName1() + item.getValue();
    }
    return text;
}

std::string WrokParameter::getItemInfo() {
    // Only ever switches the click off; a group that is not joined keeps the value it had.
    if (hasJoined(*this)) isClick = false;
    return getName2() + getRowNote();
}

// The first case that fits gives the note, and a row that fits none gets an empty one. Held work
// is tested first, and retirement inside it, so a retired player sees the pension on her last job
// instead of the working mark.
std::string WrokParameter::getRowNote() const {
    const GameData& life = gameData();
    if (isTypeArray({ActivityType::Job, ActivityType::Business}) && life.wrokID == id) {
        if (life.isRetired()) {
            // The pension that the month pays her, which is less without children.
            return TxtColor::getR("(退休金)" + toText(runtime::toInt64(life.pension())));
        }
        return TxtColor::getR(isWrok() ? "(工作中)" : "(创业中)") + getGZ().getGZString1();
    }
    if (isType(ActivityType::Gift)) return TxtColor::getR("(关系度+" + toText(getValue18()) + ")");
    if (hasJoined(*this)) return TxtColor::getR("(已加入)");
    if (isType(ActivityType::Investment) && getTZData().isTZ()) return TxtColor::getR("(已投资)");
    if (isType(ActivityType::Rental) && getItemData()) return TxtColor::getR("(已租)");
    return "";
}

std::string WrokParameter::getMessageInfo() const {
    return isType(ActivityType::Investment) ? getTZData().getInfo() : getMessage1();
}

std::string WrokParameter::getMessage1() const {
    // The first cost is the stamina, which the confirmation shows on a line of its own.
    DataList costs = getUseList2();
    // getUseList2 must return at least one entry with the stamina first, since erasing from an
    // empty list is undefined.
    costs.erase(costs.begin());
    std::string text = getTJSXString(costs, "消耗");

    if (isType(ActivityType::Rental)) text += TxtColor::getR("年租金:" + getNumToWString(getUseGold())) + "\r";
    if (isSingle(ActivityId::Funeral) && myFriend) text += myFriend->getOverString();
    // The requirements are tested on the person the activity is for, who also gets its awards.
    FriendParameter& person = getRole();
    text += getTJSXString(getSXID3(), "要求", person);

    // Awards are listed only if the run gives them at once, by the same isAddUserSX test that
    // addUserSX uses. Part-time work is left out because its pay comes from partTimePay and is
    // added to the sheet's awards.
    if (!isType(ActivityType::PartTime) && isAddUserSX()) {
        for (const DataA& award : getSXIDListArray()) {
            if (!award.isBlank() && SXParameter(award.id).isShowTJ()) {
                text += "\r" + getAddSXString(award.id, award.value, DataA::kDefaultVerb, person);
            }
        }
    }
    // The year field holds the age, so a job looked at by a player of 22 shows no salary.
    if (isWrok() && gameData().year >= kSalaryShownFromAge) {
        text += "    月薪:" + getNumToWString(getSX_CN_TO_ID().wholeValue());
    }
    return text + getSheetString(ActivityCol::Text);
}

std::string WrokParameter::getRepaymentTerms() const {
    // A loan buys nothing, so it has no down payment and that line is dropped.
    const std::string downPayment = isType(ActivityType::Loan) ? "" : figure("\r首付:", getBuyPrice1());
    return figure("\r贷款:", getLoanPrice()) + downPayment + figure("\r利息:", getBuyPrice2()) +
           figure("\r每月还款:", getMonthRepayment()) + figure("共", getMonthRepaymentNum()) + "月";
}

std::string WrokParameter::getMessage2() const {
    if (isType(ActivityType::Loan)) return getRepaymentTerms();
    return TxtColor::getHZ("消耗存款") + figure(":", getUseGold()) + getRepaymentTerms();
}

std::string WrokParameter::getMessage3() const {
    return "无法出售，你有贷款没有还清！" + getRepaymentTerms() + " 以还" + toText(loan_month) + "月";
}

std::string WrokParameter::getMessage4() const {
    return figure("购买价值:", buyPirce) + "\r" + getSellInfo() + feeAndGain(*this);
}

std::string WrokParameter::getMessage5() const {
    if (isType(ActivityType::Loan)) {
        return figure("\r剩余还款:", getBackPrice()) + figure("\r每月还款:", getMonthRepayment()) +
               figure("\r还需还:", getShenYuMonth()) + "个月";
    }
    // Two prices stand side by side: buyPirce is what was paid at the purchase, getUseGold what
    // the home costs now.
    return figure("购买成交价:", buyPirce) + figure("\r当前该房价:", getUseGold()) + figure("\r贷款:", getLoanPrice()) +
           figure("  月供:", getMonthRepayment()) + figure("\r还需还款:", getShenYuMonth()) + "个月" +
           figure(" 剩余还款:", getBackPrice()) + "\r" + getSellInfo();
}

// Extends getMessage5 with the months already repaid and the agent's fee, for selling while the
// loan still runs.
std::string WrokParameter::getMessage55() const {
    return getMessage5() + " 以还" + toText(loan_month) + "月" + feeAndGain(*this);
}

std::string WrokParameter::getMessage6() const {
    return "是要退租吗？" + figure("\r年租金:", getUseGold()) + "\r已租:" + toText(getMonthsRented()) + "个月" +
           figure("\r退款", getPrice5());
}

std::string WrokParameter::getMessage7() const {
    return figure("贷款金额:", getLoanPrice()) + figure("\r剩余还款:", getBackPrice()) +
           figure("\r自动还款:", getMonthRepayment()) + figure("\r还需还:", getShenYuMonth()) + "个月";
}

std::string WrokParameter::getSellInfo() const { return figure("售出可得:", getSellPrice()); }

}  // namespace life
