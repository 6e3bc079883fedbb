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
    DragWinCore& medalArea = addArea(kMedalArea, medals, "noMedalsMc");
    medalArea.setDataGridList(medals, rowClass<CJItem1>, kMedalGrid);
    showMore(medalArea, kMedalArea, "moreMedalsMc");
    DragWinCore& plateArea = addArea(kPlateArea, plates, "noPlatesMc");
    plateArea.setDataGridList(plates, rowClass<CJItem1>, kPlateGrid);
    showMore(plateArea, kPlateArea, "morePlatesMc");
}

void CJWin1::addList2() {
    const auto homes = rowsOf(CJManage::instance().getHomeListArray());
    const auto cars = rowsOf(CJManage::instance().getCarListArray());
    const auto children = rowsOf(CJManage::instance().getChildArray());
    DragWinCore& homeArea = addArea(kHomeArea, homes, "noHomesMc");
    homeArea.setDataGridList(homes, rowClass<CJItem3>, kCardGrid);
    showMore(homeArea, kHomeArea, "moreHomesMc");
    DragWinCore& carArea = addArea(kCarArea, cars, "noCarsMc");
    carArea.setDataGridList(cars, rowClass<CJItem3>, kCardGrid);
    showMore(carArea, kCarArea, "moreCarsMc");
    DragWinCore& childArea = addArea(kChildArea, children, "noChildrenMc");
    childArea.setDataList(children, rowClass<CJItem2>);
    showMore(childArea, kChildArea, "moreChildrenMc");
}

// This page has a "txt1" of its own, so the other two keep the player's name.
void CJWin1::addList3() { getTxt("txt1").setHtmlText(life::DataManage::instance().getRoleOverString()); }

DragWinCore& CJWin1::addArea(DragWinCore::Area area, const life::RowList& records, std::string_view hint) {
    getMc(hint).setVisible(records.empty());
    return *layer1->addView<DragWinCore>(area);
}

void CJWin1::showMore(const DragWinCore& list, DragWinCore::Area area, std::string_view sign) {
    getMc(sign).setVisible(list.myItemLayer->height() > area.height);
}

}  // namespace screens
