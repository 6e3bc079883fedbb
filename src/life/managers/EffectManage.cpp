#include "life/managers/EffectManage.h"

#include "life/state/GameData.h"
#include "runtime/core/Random.h"

namespace life {
namespace {

constexpr int kIcons = 10;
/// The area above the window's top edge that the icons start from.
constexpr double kShowerWidth = 480;
constexpr double kShowerHeight = 300;

}  // namespace

bool EffectManage::isEffectDown() const {
    return gameData().month == Month::January || gameData().month == Month::February;
}

void EffectManage::addEffectListID(int frame, Window& window) {
    for (int icon = 0; icon < kIcons; ++icon) {
        const double x = runtime::randomReal() * kShowerWidth;
        const double y = -runtime::randomReal() * kShowerHeight;
        window.iconDropped.emit(frame, x, y);
    }
}

}  // namespace life
