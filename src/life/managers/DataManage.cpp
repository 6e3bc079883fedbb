/*
 * Builds the text that sums up a life and reprices cost lists. The summary takes two passes: the
 * rows that are ready are joined with their placeholder words still in them, then those words are
 * replaced by the life's figures as coloured text. Below the age of kAgeWithAStory the lines stay
 * empty and a fixed sentence stands in for the summary. A cost list is taken by value, so the
 * changed prices reach the caller only through the result.
 */
#include "life/managers/DataManage.h"

#include "framework/helpers/StringTool.h"
#include "framework/helpers/TxtColor.h"
#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/OverDataParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"

namespace life {
namespace {

using framework::TxtColor;

constexpr int kAgeWithAStory = 23;
constexpr double kHighSocietyPrices = 5;
constexpr double kPerkPrices = 0.1;

/// The words that stand for the life's figures in the summary lines.
framework::StringTool::Replacements placeholders() {
    GameData& life = gameData();
    const auto count = [&life](int id) { return TxtColor::getR(life.getSXValue(id)); };
    const auto amount = [&life](int id) { return ParameterSheet::getTxtColorR(life.getSXValue(id)); };
    const bool works = life.wrokID != 0;
    // With wrokID 0 no activity record is looked up. The salary then shows as 0, whatever
    // Attr::Salary still holds from the last job.
    return {{"job", TxtColor::getR(works ? WrokParameter(life.wrokID).getName1() : "无业游民")},
            {"gz", works ? amount(Attr::Salary) : TxtColor::getR(0)},
            {"jz", TxtColor::getR(countOf(life.logMonthParameter.wrokTypeList, ActivityType::PartTime))},
            {"rq", amount(Attr::Popularity)},
            {"buyCar", count(Attr::Cars)},
            {"buyHome", count(Attr::HomesBought)},
            {"allGold", amount(Attr::TotalAssets)},
            {"maryNum", count(Attr::Marriages)},
            {"oldAllGold", amount(Attr::HighestAssets)},
            {"year", TxtColor::getR(life.year)},
            {"childNum", count(Attr::LivingChildren)}};
}

}  // namespace

std::string DataManage::getRoleOverLines() const {
    std::string lines;
    if (gameData().year < kAgeWithAStory) return lines;
    for (int row = SummaryRow::First; row <= SummaryRow::Last; ++row) {
        const OverDataParameter line(row);
        if (line.isReady()) lines += line.getInfo() + "\r";
    }
    return lines;
}

std::string DataManage::getRoleOverString() const {
    const GameData& life = gameData();
    if (life.year < kAgeWithAStory) return "好好学习充实自己吧，你的人生还没有展开。";

    std::string summary = framework::StringTool::replaceObj(getRoleOverLines(), placeholders());
    // Appended after the replacement, so words in roleOverString are not taken for placeholders.
    if (roleManage().isOver) summary += "死于" + TxtColor::getR(life.year) + "岁!" + life.roleOverString;
    return summary;
}

DataList DataManage::getUseList2(DataList list) const {
    GameData& life = gameData();
    for (DataA& item : list) {
        if (item.id != Attr::Money) continue;
        // Both factors can apply to one item: a price of 100 becomes 500 in high society, and 50
        // when the perk is held too.
        if (life.gameModel == GameMode::HighSociety) item.value *= kHighSocietyPrices;
        if (life.getSXValue(Attr::PerkCheapDates) != 0) item.value *= kPerkPrices;
    }
    return list;
}

}  // namespace life
