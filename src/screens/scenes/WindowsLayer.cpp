/*
 * Builds the views for the windows that the rules and the screens ask for, and stacks them. Plain
 * windows go straight on top through addView(). Dialogs and boxes go through addListWin(), which
 * gives them an entrance and first stretches their card over the pop-ups already open, as measured
 * by coverBeneath() and cardOf(). Toasts leave this stack and go to the scene's top layer.
 */
#include "screens/scenes/WindowsLayer.h"

#include <set>
#include <vector>

#include "life/managers/AdAwardManage.h"
#include "screens/achievements/CJVIPWin.h"
#include "screens/achievements/CJWin1.h"
#include "screens/bases/ListCore.h"
#include "screens/dialogs/ClickInfo.h"
#include "screens/dialogs/GameOver.h"
#include "screens/dialogs/HelpWin.h"
#include "screens/dialogs/Info.h"
#include "screens/dialogs/YesNoWin.h"
#include "screens/lists/Win1.h"
#include "screens/people/BoyWin.h"
#include "screens/people/ChildWin.h"
#include "screens/people/MaryInfo.h"
#include "screens/people/MaryWin.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/GameView1.h"
#include "screens/scenes/UILayer.h"
#include "screens/settings/SetWin.h"

namespace screens {
namespace {

constexpr runtime::Rect kScreen{0, 0, 480, 800};

/// What a pop-up window draws of its own where it comes to rest, without its veil, the icons dropped on it or the
/// other views that it holds, which lie within it.
runtime::Rect cardOf(const ViewBody& window) {
    // The bodies of child views are also display children of this body, so they are collected here
    // to be told apart from the window's own parts.
    std::set<const runtime::DisplayObject*> views;
    for (const auto& child : window.childList()) views.insert(&child->body());
    runtime::Rect card;
    for (const auto& part : window.body().children()) {
        // Bounds are taken within the window's own body, so a movement of the whole body during
        // its entrance does not shift them.
        if (part->visible() && !views.contains(part.get())) card = card.united(part->boundsInParent());
    }
    // Parts may reach past the screen: one from y = -50 to 900 counts as 0 to 800.
    return card.intersection(kScreen);
}

}  // namespace

void WindowsLayer::addSet() { addView<SetWin>(); }

void WindowsLayer::addHelp(int page) { addView<HelpWin>(page); }

void WindowsLayer::addHelpForAdvert() {
    // The advert ends later, when this layer may be gone, hence the guard around the callback.
    life::AdAwardManage::instance().addGiftADPlay(guard([this] { addHelp(HelpWin::kAdvicePage); }));
}

void WindowsLayer::addCJ() { addView<CJWin1>(); }

void WindowsLayer::addCJVIPWin() { addView<CJVIPWin>(); }

void WindowsLayer::addMaryInfo() { addView<MaryInfo>(); }

void WindowsLayer::addBoyWin() { addView<BoyWin>(); }

void WindowsLayer::addChildWin() { addView<ChildWin>(); }

void WindowsLayer::addGameOverWin() { addOver<GameOver>(); }

void WindowsLayer::addGameView() { addView<GameView1>(); }

void WindowsLayer::showToast(const std::string& text) {
    const auto& top = gameLayer().myUILayer;
    // Without an open top layer the toast is dropped.
    if (top && !top->isClosed()) top->addView<Info>(text);
}

void WindowsLayer::showList(std::shared_ptr<life::ListWindow> list) { addView<Win1>(list); }

void WindowsLayer::showDialog(std::shared_ptr<life::YesNoDialog> dialog) {
    addListWin(std::make_shared<YesNoWin>(std::move(dialog)));
}

void WindowsLayer::showWedding(std::shared_ptr<life::WeddingDialog> wedding) {
    addListWin(std::make_shared<MaryWin>(std::move(wedding)));
}

void WindowsLayer::showTapBox(std::shared_ptr<life::TapBox> box) { addListWin(std::make_shared<ClickInfo>(box)); }

void WindowsLayer::showTitledBox(std::shared_ptr<life::TitledBox> box) {
    addListWin(std::make_shared<ClickInfoWin>(box));
}

void WindowsLayer::addListWin(const std::shared_ptr<WinCore2>& window) {
    window->addComEffect();
    // Must come before addChild(), or the window would find itself in the list and be measured as
    // one of the pop-ups beneath it.
    coverBeneath(*window);
    addChild(window);
}

// Walks down from the top window, joining the cards of pop-ups, and stops at the first window of
// another kind. That window's own children are then walked in the same way, one level deep.
// Pop-ups at y 300 to 500 and 200 to 450 give cover(200, 500).
void WindowsLayer::coverBeneath(WinCore2& window) const {
    runtime::Rect beneath;
    // Those that are leaving take no taps, and are soon gone.
    const auto addPopUps = [&beneath](const std::vector<std::shared_ptr<framework::View>>& open) {
        for (auto each = open.rbegin(); each != open.rend(); ++each) {
            const auto* below = each->get();
            // A pop-up kind missing from this test counts as a full screen and ends the walk.
            const bool isPopUp = dynamic_cast<const WinCore2*>(below) || dynamic_cast<const ListCore2*>(below) ||
                                 dynamic_cast<const SetWin*>(below);
            if (!isPopUp) return below;
            // The cast to a reference throws if it fails, so each kind named above must derive
            // from ViewBody.
            const auto& popUp = dynamic_cast<const ViewBody&>(*below);
            if (popUp.mouseChildren()) beneath = beneath.united(cardOf(popUp));
        }
        // Null means that the list held nothing but pop-ups. The cast gives both returns the same
        // type, which the lambda's deduced result requires.
        return static_cast<const framework::View*>(nullptr);
    };
    // A window that fills the screen may hold pop-ups of its own, such as a person's gifts.
    if (const auto* screen = dynamic_cast<const ViewBody*>(addPopUps(childList()))) addPopUps(screen->childList());
    // With nothing beneath, the window keeps its own size.
    if (!beneath.empty()) window.cover(beneath.y, beneath.bottom());
}

}  // namespace screens
