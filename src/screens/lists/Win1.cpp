#include "screens/lists/Win1.h"

#include "life/actions/StatusActions.h"
#include "life/managers/StoreManage.h"
#include "life/records/Attr.h"
#include "life/state/GameData.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"
#include "screens/debug/PersonCommands.h"
#include "screens/lists/Item1.h"
#include "screens/lists/Rows.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

RowClass rowClassOf(life::ListWindow::Rows kind) {
    using enum life::ListWindow::Rows;
    switch (kind) {
        case Attributes: return rowClass<Item2>;
        case Shop: return rowClass<StoreItem>;
        case Charity: return rowClass<GiftStoreItem>;
        case Entries: break;
    }
    return rowClass<Item1>;
}

}  // namespace

Win1::Win1(const std::shared_ptr<life::ListWindow>& list) : ListCore("Win1UI") {
    follow(list);
    addOperation("vipMc", [] { windowsLayer().addCJVIPWin(); });
    addOperation("onHelp1", [] { windowsLayer().addHelpForAdvert(); });
    addMouseEvent();

    addListDataList(list->rows, rowClassOf(list->kind));
    getMc("emptyMc").setVisible(list->rows.empty());
    if (list->rows.empty()) windowsLayer().addInfo("啥也没有！");

    const bool isShop = list->title == life::StoreManage::kTitle;
    getTxt("titleTxt").setHtmlText(list->title);
    getBtn("onHelp1").setVisible(list->title == life::StatusActions::kRelationshipsTitle);
    getBtn("vipMc").setVisible(isShop);
    if (isShop) getTxt("infoTxt").setText("一次可同时体验两种人设。");
    onUserInfo();
    addEventListener(UI_STATE_CHANGE);
    addParentDebugBar(*this);
}

void Win1::onUserInfo() {
    showPlayerHeader(*this);
    getBtnTxt("vipMc").setText(runtime::toText(gameData().getSXValue(life::Attr::Coupons)));
}

}  // namespace screens
