/*
 * Puts an outlined text into the world, lets it rise by 50 pixels in the given time and discards
 * it when the tween completes.
 */
#include "framework/debug/MakeTextUtils.h"

#include "framework/debug/DeBugUI.h"
#include "framework/world/ScreenPosition.h"

namespace framework {

void MakeTextUtils::addInfoOut(std::string_view text, double seconds) {
    const auto field = DeBugUI::getTextField(text);
    field->setFilters({runtime::GlowFilter{
        .color = 0x000000, .blurX = 5, .blurY = 5, .strength = 10, .quality = runtime::FilterQuality::High}});
    WorldManage::world().addChild(field);
    // Centring comes before the tween, whose end is reckoned from the centred y.
    ScreenPosition::instance().setToScreenCenter(*field);
    TweenManage::to(*field, seconds, {.y = field->y() - 50}, [&field = *field] { discard(field); });
}

}  // namespace framework
