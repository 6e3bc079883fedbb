/*
 * Slides full-screen windows in from the right and drops dialog-sized ones in from above, each
 * with a scrolling list on its own layer. The full-screen kind can swap that list for a view of
 * another kind, while the dialog kind keeps the one built in its constructor.
 */
#include "screens/bases/ListCore.h"

#include "framework/world/WorldManage.h"
#include "life/state/GameData.h"

namespace screens {
namespace {

constexpr double kEnterFromX = 480;
constexpr double kEnterSeconds = 0.2;
constexpr double kExitX = 600;
constexpr double kVeilFadeSeconds = 0.3;
constexpr double kLightVeil = 0.2;
constexpr DragWinCore::Area kFullScreenList{.y = 260, .height = 390};

constexpr double kDialogVeil = 0.5;
constexpr DragWinCore::Area kDialogList{.y = 240, .height = 290};

}  // namespace

ListCore::ListCore(std::string_view className) : WindowBody(className), winID(++gameData().winID) {
    setX(kEnterFromX);
    // On its way in, it also takes the taps on what it has yet to cover, or a double tap would open it twice.
    body().graphics().fillRect({-kEnterFromX, 0, kEnterFromX, framework::WorldManage::designArea().height}, 0, 0);
    // The strip that catches taps goes only on arrival, and before onWinCom(), so that a subclass
    // can draw on the body there without losing its work.
    addTweenTo(kEnterSeconds, {.x = 0, .ease = runtime::ease::circOut}, [this] {
        body().graphics().clear();
        onWinCom();
    });
}

void ListCore::addBackGround1() { myBG = addBackGround(kLightVeil); }

void ListCore::addList() {
    layer1->removeAllChild(false);
    myList = layer1->addView<DragWinCore>(kFullScreenList);
}

void ListCore::addHostedView(std::shared_ptr<ViewBody> view) {
    layer1->removeAllChild(false);
    // The old list has left the layer, so myList stays null until addList() builds another.
    myList = nullptr;
    view->setY(view->y() + kFullScreenList.y);
    layer1->addChild(std::move(view));
}

void ListCore::addListDataList(const life::RowList& list, const RowClass& rowClass) {
    addList();
    myList->setDataList(list, rowClass);
}

// The veil is gone after 0.3 seconds, slightly before the movement ends and closes the window.
void ListCore::moveOut() { leaveTo({.x = kExitX}, kVeilFadeSeconds); }

ListCore2::ListCore2(std::string_view className) : WindowBody(className) {
    dropIn(kDialogVeil);
    myList = layer1->addView<DragWinCore>(kDialogList);
    addMouseEvent();
}

}  // namespace screens
