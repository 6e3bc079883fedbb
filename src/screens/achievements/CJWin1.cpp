/*
 * Runs a book of three pages on one window. Every page change goes through addPage, which moves
 * the body to the page's frame, clears the old lists and calls the one builder for that page. The
 * first two builders take records from CJManage and hand them to addShelf, which makes a scrolling
 * list and sets the two clips that belong to it; the third only fills in texts.
 */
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

constexpr CJWin1::Shelf kMedals{{.y = 125, .height = 190}, "noMedalsMc", "moreMedalsMc"};
constexpr CJWin1::Shelf kPlates{{.y = 383, .height = 280}, "noPlatesMc", "morePlatesMc"};
// The shelves of a page leave gaps between them: homes end at 125 + 100 = 225, cars run from 300
// to 380, and children start at 440.
constexpr CJWin1::Shelf kHomes{{.y = 125, .height = 100}, "noHomesMc", "moreHomesMc"};
constexpr CJWin1::Shelf kCars{{.y = 300, .height = 80}, "noCarsMc", "moreCarsMc"};
constexpr CJWin1::Shelf kChildren{{.y = 440, .height = 240}, "noChildrenMc", "moreChildrenMc"};

// Five columns of 80 make 400 and three of 135 make 405, so medals and plates fill about the same
// width from the same left edge.
constexpr DragWinCore::Grid kMedalGrid{.cellWidth = 80, .cellHeight = 80, .columns = 5, .left = 45};
constexpr DragWinCore::Grid kPlateGrid{.cellWidth = 135, .cellHeight = 40, .columns = 3, .left = 45};
// Rows stand 60 apart and CJItem3 scales its tile to 40, so two rows end at 60 + 40 = 100, the
// height of the homes' area.
constexpr DragWinCore::Grid kCardGrid{.cellWidth = 80, .cellHeight = 60, .columns = 5, .left = 45};

template <class Record>
life::RowList rowsOf(const std::vector<std::shared_ptr<Record>>& records) {
    // Goes by iterators because the managers' lists hold different record types, while addShelf
    // takes one kind of list.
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
    // A step of 0 stays on page 1 and builds it in the same way as a turn does.
    addPage(0);
}

void CJWin1::addPage(int delta) {
    // Pages count from 1, the remainder from 0. Back from page 1 gives (0 - 1 + 3) % 3 + 1 = 3;
    // without the added pageMax the remainder would be -1 and the page 0. On from page 3 gives (2
    // + 1 + 3) % 3 + 1 = 1.
    page = (page - 1 + delta + pageMax) % pageMax + 1;
    // Must come before the builders, which look up clips and texts of the new page by name.
    bodyMc().gotoAndStop(page);
    layer1->removeAllChild(false);
    // The builders set only the lists their page has, so without this the summary would keep
    // pointing at lists of the page before.
    myList1 = myList2 = myList3 = nullptr;
    switch (page) {
        case kAchievementsPage: addList1(); break;
        case kHouseholdPage: addList2(); break;
        case kSummaryPage: addList3(); break;
    }
    life::MusicData::addEffectFlow(life::MusicData::nextpage);
}

void CJWin1::addList1() {
    myList1 = addShelf(kMedals, rowsOf(CJManage::instance().getTypeArray1()), rowClass<CJItem1>, kMedalGrid);
    myList2 = addShelf(kPlates, rowsOf(CJManage::instance().getTypeArray2()), rowClass<CJItem1>, kPlateGrid);
}

void CJWin1::addList2() {
    myList1 = addShelf(kHomes, rowsOf(CJManage::instance().getHomeListArray()), rowClass<CJItem3>, kCardGrid);
    myList2 = addShelf(kCars, rowsOf(CJManage::instance().getCarListArray()), rowClass<CJItem3>, kCardGrid);
    myList3 = addShelf(kChildren, rowsOf(CJManage::instance().getChildArray()), rowClass<CJItem2>);
}

// This page has a "txt1" of its own, so the other two keep the player's name, and a header of its own that shows it.
void CJWin1::addList3() {
    getTxt("nameTxt").setText(gameData().name);
    getTxt("txt1").setHtmlText(life::DataManage::instance().getRoleOverString());
}

std::shared_ptr<DragWinCore> CJWin1::addShelf(const Shelf& shelf, const life::RowList& records,
                                              const RowClass& rowClass, const std::optional<DragWinCore::Grid>& grid) {
    getMc(shelf.empty).setVisible(records.empty());
    auto list = layer1->addView<DragWinCore>(shelf.area);
    if (grid) {
        list->setDataGridList(records, rowClass, *grid);
    } else {
        list->setDataList(records, rowClass);
    }
    // Measured only after the list is filled, since the height comes from its rows.
    getMc(shelf.more).setVisible(list->myItemLayer->height() > shelf.area.height);
    return list;
}

}  // namespace screens
