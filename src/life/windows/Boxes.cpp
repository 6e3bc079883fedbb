#include "life/windows/Boxes.h"

#include <utility>

#include "life/state/GameData.h"
#include "life/state/SystemData.h"

namespace life {

TapBox::TapBox(std::string text, std::string skin, Action backFun)
    : text(std::move(text)), skin(std::move(skin)), backFun_(std::move(backFun)) {}

void TapBox::onClick() {
    const Action backFun = std::exchange(backFun_, nullptr);
    onExit();
    if (backFun) backFun();
}

TitledBox::TitledBox(BoxText data, std::string skin) : myData(std::move(data)), skin(std::move(skin)) {}

void TitledBox::onExit() {
    if (!isOpen()) return;
    Window::onExit();

    // The continuation stays armed while it runs, so a follow-up message brings no follow-up of its own. The end of a
    // life replaces it all the same, and that one must outlast this call.
    const Action continuation = systemData().clickInfoWinBackFun;
    if (!continuation) return;
    const int endsBefore = gameData().roleOverState;
    continuation();
    if (gameData().roleOverState == endsBefore) systemData().clickInfoWinBackFun = nullptr;
}

}  // namespace life
