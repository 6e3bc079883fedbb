/*
 * Keeps the windows in a stack and drops the closed ones on each read, so that top() sees an open
 * window or none.
 */
#include "life/headless/HeadlessWindows.h"

#include "life/windows/WeddingDialog.h"

namespace life {

const std::vector<std::shared_ptr<Window>>& HeadlessWindows::stack() {
    std::erase_if(stack_, [](const auto& window) { return !window->isOpen(); });
    return stack_;
}

void HeadlessWindows::addBoyWin() {
    const auto window = std::make_shared<FriendWindow>();
    stack_.push_back(window);
    // Called after the push, so a window that it opens lies above this one.
    window->onWinCom();
}

void HeadlessWindows::showWedding(std::shared_ptr<WeddingDialog> wedding) { stack_.push_back(std::move(wedding)); }

}  // namespace life
