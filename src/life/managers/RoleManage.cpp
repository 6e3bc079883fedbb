// The characters' month, work and pay. RoleManageDerived.cpp and RoleManageFamily.cpp hold the rest of the class.

#include "life/managers/RoleManage.h"

#include <algorithm>
#include <numeric>

#include "life/config/LC.h"
#include "life/config/SXConfig.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/WinManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/GZParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kOwnerRetirementAge = 70;
constexpr int kHealthToBePaid = 20;
constexpr double kBonusShare = 0.1;
constexpr double kPayWithBonus = 1.1;
constexpr double kPopularityDecay = 0.001;

bool hasChildren() { return gameData().getSXValue(Attr::LivingChildren) != 0; }
void showMessage(int id) { MessageManage::instance().addMessageID(id); }

void sampleLifetimeMeans() {
    GameData& life = gameData();
    // The samples are added before the means are taken, so this month already counts and the lists
    // are not empty.
    life.jkArray.push_back(life.getSXValue(Attr::Health));
    life.sxArr63.push_back(life.getSXValue(Attr::Charm));
    life.sxArr64.push_back(life.getSXValue(Attr::Mood));
    life.setSXValue(Attr::MeanHealth, RoleManage::getJKValue(life.jkArray));
    // The business factor is the mean charm plus a bonus: samples of 40 and 50 with a bonus of 5
    // give 50.
    life.setSXValue(Attr::BusinessFactor, RoleManage::getJKValue(life.sxArr63) + life.getSXValue(Attr::BusinessBonus));
    life.setSXValue(Attr::MeanMood, RoleManage::getJKValue(life.sxArr64));
}

/// An employee with nowhere to live loses her job, or a month of her pension.
void turnAwayHomeless() {
    // A retired character keeps her wrokID. She misses this month's pension only because
    // onNextDay() returns right after this call.
    if (gameData().isRetired()) return showMessage(MessageId::RetiredHomeless);
    gameData().wrokID = 0;
    showMessage(MessageId::JobLostHomeless);
}

/// January's dismissals and retirements.
void reviewCareer() {
    GameData& life = gameData();
    if (life.month != Month::January || life.isRetired()) return;
    // Employees are judged by the event of their pay record; the age rule below applies to owners
    // alone.
    if (!life.runsBusiness()) return WrokParameter(life.wrokID).getGZ().runEvent();
    if (life.year < kOwnerRetirementAge) return;
    life.setSXValue(Attr::Retired, 1);
    showMessage(hasChildren() ? MessageId::OwnerRetiresWithChildren : MessageId::OwnerRetires);
}

void fadePopularity() {
    GameData& life = gameData();
    if (!life.myMonthParameter.isRenQi()) return;
    // A popularity of 5000 loses 5 a month. At 300 the loss of 0.3 comes to 0, so small values no
    // longer fade.
    const auto loss = runtime::toInt64(life.getSXValue(Attr::Popularity) * kPopularityDecay);
    if (loss > 0) life.addSX(Attr::Popularity, -loss);
}

const char* reviewTitle(double salary, double previous) {
    const bool owner = gameData().runsBusiness();
    if (salary > previous) return owner ? "本年度月收入额稳中有升" : "恭喜你，涨薪了。";
    if (salary < previous) return owner ? "本年度月收入额有所下降" : "公司根据你的综合能力，重新调整了薪资。";
    return owner ? "本年度月收入额依然稳定" : "没有降薪，没被裁员，真好。";
}

double whole(double amount) { return static_cast<double>(runtime::toInt64(amount)); }

/// Sets the year's salary. January is paid when the player has chosen: as it is, or with a bonus for an advert.
void reviewSalary() {
    GameData& life = gameData();
    // A salary of 3200 offers a bonus of 320; taking the advert makes the year's salary 3520.
    const double salary = whole(WrokParameter(life.wrokID).getSX_CN_TO_ID().value);
    const double bonus = whole(salary * kBonusShare);

    const auto model = systemData().addYesNoData();
    // This has to read BaseSalary before it is overwritten below. BaseSalary leaves out the advert
    // bonus, so a bonus taken last year does not make this year's pay look like a cut.
    model->txt1 = reviewTitle(salary, life.getSXValue(Attr::BaseSalary));
    model->txt2 = "A月薪：" + runtime::toText(salary) + "\rB额外奖金：" + runtime::toText(bonus);
    model->noButtonName = "A";
    model->okButtonName = "B";
    YesNoDialog::setClassName(Skin::AdvertOffer);
    const auto dialog = windows().addYesNoDataWin(model, {});
    dialog->waitForAdvert(
        [salary] {
            // SalaryBonus is left standing here, because addWrokAward() shows it in the diary. The
            // refusal below sets it to 0 instead.
            gameData().setSXValue(Attr::Salary, whole(salary * kPayWithBonus));
            roleManage().addWrokAward();
        },
        [] {
            gameData().setSXValue(Attr::SalaryBonus, 0);
            AdAwardManage::instance().withdraw();
            roleManage().addWrokAward();
        });

    // These are the figures for the plain salary plus the bonus on offer. The dialog's callbacks
    // build on them, so they must be stored before the player answers.
    life.setSXValue(Attr::Salary, salary);
    life.setSXValue(Attr::BaseSalary, salary);
    life.setSXValue(Attr::SalaryBonus, bonus);
}

}  // namespace

RoleManage::RoleManage() { addEventListener(UI_STATE_CHANGE); }

// The event's name is ignored, since UI_STATE_CHANGE is the one event that the constructor
// subscribes to.
void RoleManage::onEvnet(std::string_view) { dataInit(); }

// Clears what belongs to one life, because this object lives for the whole run and would carry the
// characters and the ending into the next life.
void RoleManage::forgetLife() {
    isOver = false;
    myMaryRole = myChild = myFriendParameter = nullptr;
}

// The order matters: the means are brought up to date first, then an ended life leaves before it
// can have events or pay. Career changes come before pay, so a job lost this month is not paid.
void RoleManage::onNextDay() {
    WinManage::instance().addAgeMax();
    sampleLifetimeMeans();
    if (isOver) return GameManage::instance().addGameOver();

    addRoleEvent();
    addChildEvent();

    GameData& life = gameData();
    // Owners below the retirement age are offered the mini-game once a year, in November.
    if (life.runsBusiness() && life.year < kOwnerRetirementAge && life.month == Month::November) {
        GameManage::instance().addMiniGame1();
    }
    if (life.wrokID != 0) {
        // Pensioners without a home are caught here too. The return skips the career review, the
        // pay and the fading of popularity for this month.
        if (!life.runsBusiness() && life.getSXValue(Attr::HomeFactor) < 1) return turnAwayHomeless();
        reviewCareer();
    }
    // Tested again because reviewCareer() may have ended the job.
    if (life.wrokID != 0) addZGZ();
    fadePopularity();
}

void RoleManage::addZGZ() {
    // January's pay waits for the answer to the salary dialog, whose callbacks call
    // addWrokAward(). Pensioners have no review and are paid directly.
    if (gameData().month == Month::January && !gameData().isRetired()) return reviewSalary();
    addWrokAward();
}

void RoleManage::addWrokAward() {
    GameData& life = gameData();
    // The dialog's callbacks also lead here, so the job is checked at the time of payment.
    if (life.wrokID == 0) return;
    const bool retired = life.isRetired();
    // Poor health stops a salary but not a pension.
    if (!retired && life.getSXValue(Attr::Health) < kHealthToBePaid) {
        windows().addClickInfo("因身体状况不好，停薪留职一个月。");
        return;
    }

    const double amount = retired ? life.pension() : life.getSXValue(Attr::Salary);

    const auto entry = MessageParameter::getData(retired ? MessageId::Pension : MessageId::Salary);
    const double bonus = life.getSXValue(Attr::SalaryBonus);
    // The diary splits what the award pays in one sum: with a base of 3200 and a bonus of 320 it
    // shows 3200 and a note of 320, while the money rises by 3520.
    entry->awardList = {{Attr::Money, retired ? amount : life.getSXValue(Attr::BaseSalary),
                         bonus != 0 && !retired ? "+奖金" + runtime::toText(bonus) : ""}};
    life.addAwardArray({DataA::getID_Value(Attr::Money, amount)}, false);
    life.addRiJi(entry);
}

int RoleManage::getJKValue(const std::vector<double>& samples) {
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    // No samples give 0 and the division is not reached. Samples of 60 and 70 give 65.
    return samples.empty() ? 0 : runtime::toInt(sum / static_cast<double>(samples.size()));
}

bool RoleManage::isAgeReady(Range range) const { return ParameterSheet::isAgeReady(range); }

bool RoleManage::isAgeReadySame(Range date) const { return ParameterSheet::isAgeReadySame(date); }

bool RoleManage::isLoan() const {
    const auto& owned = gameData().userWrokList;
    return std::any_of(owned.begin(), owned.end(), [](const auto& item) { return item->isType(ActivityType::Loan); });
}

bool RoleManage::isBuyHome() const {
    GameData& life = gameData();
    // Either an entry in zuHomeListID or an owned home is enough. Otherwise the player is told so,
    // which makes this unsuitable as a silent query.
    if (!life.zuHomeListID.empty() || life.getSXValue(Attr::Homes) > 0) return true;
    windows().addInfo(LC::noHome);
    return false;
}

std::vector<std::shared_ptr<SXParameter>> RoleManage::getMoreSXList() const {
    const SXConfig& config = SXConfig::instance();
    std::vector<std::shared_ptr<SXParameter>> attributes;
    // The entries of userSXArray come first and those of userSXArray2 after them, each in its
    // configured order; an id in both would appear twice.
    for (const int id : config.userSXArray) attributes.push_back(share(gameData().getSXParameter(id)));
    for (const int id : config.userSXArray2) attributes.push_back(share(gameData().getSXParameter(id)));
    return attributes;
}

int RoleManage::getAgeInt(int base) const {
    // Gives the years since the base age and stops at 0: at age 25, a base of 22 gives 3 and a
    // base of 30 gives 0.
    return std::max(0, runtime::toInt(gameData().getSXValue(Attr::Age) - base));
}

}  // namespace life
