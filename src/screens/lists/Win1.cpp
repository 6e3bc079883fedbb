/*
 * Builds a titled window around either a list of records or one ready-made view. Both public
 * constructors end in the private one, where a null hosted view means rows. The kind of list picks
 * the row class, while the title decides which extra buttons appear. The header is drawn at
 * opening and again by onUserInfo() at every broadcast; the rows are added once.
 */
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
    // Entries, and a value outside the enum, end here, so each kind yields a row class.
    return rowClass<Item1>;
}

// Wraps a bare title in a list record, so that a hosting window can go through the same
// constructor as a listing one.
std::shared_ptr<life::ListWindow> titled(std::string title) {
    auto list = std::make_shared<life::ListWindow>();
    list->title = std::move(title);
    return list;
}

}  // namespace

Win1::Win1(const std::shared_ptr<life::ListWindow>& list) : Win1(list, nullptr) {}

Win1::Win1(std::string title, std::shared_ptr<ViewBody> hosted) : Win1(titled(std::move(title)), std::move(hosted)) {}

Win1::Win1(const std::shared_ptr<life::ListWindow>& list, std::shared_ptr<ViewBody> hosted) : ListCore("Win1UI") {
    follow(list);
    addOperation("vipMc", [] { windowsLayer().addCJVIPWin(); });
    addOperation("onHelp1", [] { windowsLayer().addHelpForAdvert(); });
    addMouseEvent();

    // Settled before hosted is moved from below; testing the pointer afterwards would make a
    // hosting window look like a listing one.
    const bool listsRows = hosted == nullptr;
    if (listsRows) {
        addRows(*list);
    } else {
        addHostedView(std::move(hosted));
        getMc("emptyMc").setVisible(false);
    }
    showTitle(list->title);
    onUserInfo();
    addEventListener(UI_STATE_CHANGE);
    if (listsRows) addParentDebugBar(*this);
}

void Win1::addRows(const life::ListWindow& list) {
    addListDataList(list.rows, rowClassOf(list.kind));
    getMc("emptyMc").setVisible(list.rows.empty());
    if (list.rows.empty()) windowsLayer().addInfo("啥也没有！");
}

void Win1::showTitle(const std::string& title) {
    // The title text doubles as a key: a list opened under a title that differs from these
    // constants by one character loses its extra button.
    const bool isShop = title == life::StoreManage::kTitle;
    getTxt("titleTxt").setHtmlText(title);
    getBtn("onHelp1").setVisible(title == life::StatusActions::kRelationshipsTitle);
    getBtn("vipMc").setVisible(isShop);
    if (isShop) getTxt("infoTxt").setText("一次可同时体验两种人设。");
}

void Win1::onUserInfo() {
    showPlayerHeader(*this);
    getBtnTxt("vipMc").setText(runtime::toText(gameData().getSXValue(life::Attr::Coupons)));
}

}  // namespace screens
