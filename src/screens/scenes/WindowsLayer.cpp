#include "screens/scenes/WindowsLayer.h"

#include "life/managers/AdAwardManage.h"
#include "screens/achievements/CJVIPWin.h"
#include "screens/achievements/CJWin1.h"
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

void WindowsLayer::addSet() { addView<SetWin>(); }

void WindowsLayer::addHelp(int page) { addView<HelpWin>(page); }

void WindowsLayer::addHelpForAdvert() {
    life::AdAwardManage::instance().addGiftADPlay(guard([this] { addHelp(HelpWin::kAdvicePage); }));
}

void WindowsLayer::addCJ() { addView<CJWin1>(); }

void WindowsLayer::addCJVIPWin() { addView<CJVIPWin>(); }

void WindowsLayer::addMaryInfo() { addView<MaryInfo>(); }

void WindowsLayer::addBoyWin() { addView<BoyWin>(); }

void WindowsLayer::addChildWin() { addView<ChildWin>(); }

void WindowsLayer::addGameOverWin() { addView<GameOver>(); }

void WindowsLayer::addGameView() { addView<GameView1>(); }

void WindowsLayer::showToast(const std::string& text) {
    const auto& top = gameLayer().myUILayer;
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
    addChild(window);
}

}  // namespace screens
