/*
 * Gives person windows their shared redraw after an action or a broadcast, and a way to grey out
 * parts.
 */
#include "screens/people/PersonWin.h"

namespace screens {
namespace {

constexpr double kDisabledAlpha = 0.5;

}  // namespace

PersonWin::PersonWin(std::string_view className) : ListCore(className) {
    addMouseEvent();
    addEventListener(UI_STATE_CHANGE);
}

void PersonWin::addAction(std::string name, std::function<void()> action) {
    addOperation(std::move(name), [this, action = std::move(action)] {
        // Runs before onInfo(), so that the redraw shows what the action changed.
        action();
        onInfo();
    });
}

void PersonWin::disable(runtime::Clip& part) {
    // A redraw may name the same part again; one that already takes no mouse input is left as it
    // is.
    if (!part.mouseEnabled()) return;
    framework::MouseEffectUtils::disable(part);
    // Grey alone does not show on a white tile.
    part.setAlpha(kDisabledAlpha);
}

}  // namespace screens
