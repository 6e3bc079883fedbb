#include "screens/achievements/CJWin1.h"

#include "life/managers/CJManage.h"
#include "life/managers/DataManage.h"
#include "life/managers/GameManage.h"
#include "life/managers/MusicData.h"
#include "life/records/CJParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "screens/achievements/Cards.h"

namespace screens {
namespace {

using life::CJManage;

constexpr int kAchievementsPage = 1;
constexpr int kHouseholdPage = 2;
constexpr int kSummaryPage = 3;

constexpr DragWinCore::Area kMedalArea{.y = 125, .height = 190};
constexpr DragWinCore::Area kPlateArea{.y = 383, .height = 280};
constexpr DragWinCore::Area kHomeArea{.y = 125, .height = 100};
constexpr DragWinCore::Area kCarArea{.y = 300, .height = 80};
constexpr DragWinCore::Area kChildArea{.y = 440, .height = 240};

constexpr DragWinCore::Grid kMedalGrid{.cellWidth = 80, .cellHeight = 80, .columns = 5, .left = 45};
constexpr DragWinCore::Grid kPlateGrid{.cellWidth = 135, .cellHeight = 40, .columns = 3, .left = 45};
constexpr DragWinCore::Grid kCardGrid{.cellWidth = 80, .cellHeight = 60, .columns = 5, .left = 45};

/// The height of a child's entry.
constexpr double kChildHeight = 68;

/// How many cells the area shows whole before it must be scrolled.
std::size_t shownWhole(DragWinCore::Area area, const DragWinCore::Grid& grid) {
    return static_cast<std::size_t>(area.height / grid.cellHeight) * static_cast<std::size_t>(grid.columns);
}

template <class Record>
life::RowList rowsOf(const std::vector<std::shared_ptr<Record>>& records) {
    return {records.begin(), records.end()};
}

}  // namespace

CJWin1::CJWin1() : WinCore2("CJWinUI") {
    addOperation("onUP", [this] { addPage(-1); });
    addOperation("onNext", [this] { addPage(1); });
    addOperation("onRePlay", [] { gameManage().onRePlay(); });
    addOperation("onBackHome", [] { gameManage().onNewGame(); });
    addMouseEvent();
    getTxt("txt1").setText(gameData().name);
    addPage(0);
}

void CJWin1::addPage(int delta) {
    page = (page - 1 + delta + pageMax) % pageMax + 1;
    bodyMc().gotoAndStop(page);
    layer1->removeAllChild(false);
    switch (page) {
        case kAchievementsPage: addList1(); break;
        case kHouseholdPage: addList2(); break;
        case kSummaryPage: addList3(); break;
    }
    life::MusicData::addEffectFlow(life::MusicData::nextpage);
}

void CJWin1::addList1() {
    const auto medals = rowsOf(CJManage::instance().getTypeArray1());
    const auto plates = rowsOf(CJManage::instance().getTypeArray2());
    addArea(kMedalArea, medals, "noMedalsMc", "moreMedalsMc", shownWhole(kMedalArea, kMedalGrid))
        .setDataGridList(medals, rowClass<CJItem1>, kMedalGrid);
    addArea(kPlateArea, plates, "noPlatesMc", "morePlatesMc", shownWhole(kPlateArea, kPlateGrid))
        .setDataGridList(plates, rowClass<CJItem1>, kPlateGrid);
}

void CJWin1::addList2() {
    const auto homes = rowsOf(CJManage::instance().getHomeListArray());
    const auto cars = rowsOf(CJManage::instance().getCarListArray());
    const auto children = rowsOf(CJManage::instance().getChildArray());
    addArea(kHomeArea, homes, "noHomesMc", "moreHomesMc", shownWhole(kHomeArea, kCardGrid))
        .setDataGridList(homes, rowClass<CJItem3>, kCardGrid);
    addArea(kCarArea, cars, "noCarsMc", "moreCarsMc", shownWhole(kCarArea, kCardGrid))
        .setDataGridList(cars, rowClass<CJItem3>, kCardGrid);
    addArea(kChildArea, children, "noChildrenMc", "moreChildrenMc",
            static_cast<std::size_t>(kChildArea.height / kChildHeight))
        .setDataList(children, rowClass<CJItem2>);
}

// This page has a "txt1" of its own, so the other two keep the player's name.
void CJWin1::addList3() { getTxt("txt1").setHtmlText(life::DataManage::instance().getRoleOverString()); }

DragWinCore& CJWin1::addArea(DragWinCore::Area area, const life::RowList& records, std::string_view hint,
                             std::string_view more, std::size_t shownWhole) {
    getMc(hint).setVisible(records.empty());
    getMc(more).setVisible(records.size() > shownWhole);
    return *layer1->addView<DragWinCore>(area);
}

}  // namespace screens
