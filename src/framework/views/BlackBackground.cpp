/*
 * Fills the shared settings' choice of area with opaque black and sets translucency on the whole
 * view, so a snapshot added later fades with it.
 */
#include "framework/views/BlackBackground.h"

#include "framework/views/ScreenCanvas.h"
#include "framework/world/WorldManage.h"

namespace framework {

BlackBackground::BlackBackground(double alpha) {
    const bool isOversized = settings().type == Settings::kOversized;
    body().graphics().fillRect(isOversized ? WorldManage::oversizedArea() : WorldManage::designArea(), 0x000000);
    setAlpha(alpha);
}

void BlackBackground::addScreenCanvas() { TweenManage::addBlurFilter(addView<ScreenCanvas>()->body()); }

}  // namespace framework
