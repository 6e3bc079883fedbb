/*
 * Counts pointer presses on either side of the middle and runs a handler when both counts match
 * exactly. LeftRightKey has one counter for its whole list, so arming a gesture restarts the count
 * for those already armed. DeBugKeyV1 has a counter of its own for a single gesture.
 */
#include "framework/debug/LeftRightKey.h"

#include <algorithm>

#include "framework/world/WorldManage.h"
#include "runtime/display/Stage.h"

namespace framework {

void PressCounter::start(std::function<void()> onPress) {
    left = right = 0;
    presses_ = runtime::Stage::instance().pressed.connect(
        [this, onPress = std::move(onPress)](const runtime::PointerEvent& event) {
            // A press exactly on the middle counts as right.
            ++(event.position.x < WorldManage::designArea().width / 2 ? left : right);
            onPress();
        });
}

void LeftRightKey::add(std::function<void()> handler, int leftMax, int rightMax) {
    keyList.push_back({leftMax, rightMax, std::move(handler)});
    counter_.start([this] { onPress(); });
}

void LeftRightKey::onPress() {
    const auto isMet = [this](const Entry& entry) { return counter_.isAt(entry.leftMax, entry.rightMax); };
    const auto met = std::find_if(keyList.begin(), keyList.end(), isMet);
    if (met == keyList.end()) return;
    // The handler is moved out because cleanup() destroys the entries. It runs last, so a gesture
    // that it arms stays armed.
    const auto handler = std::move(met->backFun);
    cleanup();
    handler();
}

void LeftRightKey::cleanup() {
    keyList.clear();
    counter_.stop();
}

DeBugKeyV1::DeBugKeyV1(std::function<void()> backFun) {
    counter_.start([this, backFun = std::move(backFun)] {
        // The counts only grow, so a sixth press on one half before the other has reached five
        // rules the gesture out.
        if (counter_.isAt(kPressesOnEachHalf, kPressesOnEachHalf)) backFun();
    });
}

}  // namespace framework
